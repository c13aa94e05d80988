#pragma once
#include "platform/data/Assets.h"

namespace Brennik::Platform {

class GameObject;
class Transform;
class World;

// Builds an instance of a template under `parent` (null: at the top of the scene) and runs its
// Awake/OnEnable steps where it is active. The instance keeps the name of the template's root.
GameObject* Instantiate(World& world, const Template& templ, Transform* parent = nullptr);
GameObject* Instantiate(const Template& templ, Transform* parent);

// Builds every root of a scene file.
void BuildScene(World& world, const DataFile& file);

// Lets the world load scenes by name from its Assets.
void InstallSceneResolver(World& world);

}  // namespace Brennik::Platform
