#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Assets.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

struct ComponentType;

struct TransformData {
  Vector3 position{};
  Vector3 rotation{};
  Vector3 scale{1, 1, 1};
  static void Fields(FieldList<TransformData>& f) {
    f.Add("position", &TransformData::position).Add("rotation", &TransformData::rotation).Add("scale", &TransformData::scale);
  }
};

struct RectData {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
  Vector3 rotation{};
  Vector3 scale{1, 1, 1};
  static void Fields(FieldList<RectData>& f) {
    f.Add("anchorMin", &RectData::anchorMin)
        .Add("anchorMax", &RectData::anchorMax)
        .Add("pivot", &RectData::pivot)
        .Add("anchoredPosition", &RectData::anchoredPosition)
        .Add("sizeDelta", &RectData::sizeDelta)
        .Add("rotation", &RectData::rotation)
        .Add("scale", &RectData::scale);
  }
};

struct ComponentDesc {
  const ComponentType* type = nullptr;
  Json fields;  // the component's JSON object, without "type" and "enabled"
  bool enabled = true;
};

// One object of a scene or template file, parsed and checked. A placement of a template has
// `placed` set and carries only the overrides.
struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  std::string id;
  bool active = true;
  bool rect = false;
  TransformData transform;
  RectData rectData;
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;

  Template placed;
  bool overridesName = false, overridesTag = false, overridesActive = false, overridesTransform = false;
};

// A parsed file: a scene's roots, or a template's single root.
struct DataFile {
  std::string path;  // relative to the assets folder
  std::vector<ObjectDesc> roots;
  std::map<std::string, const ObjectDesc*> ids;
};

}  // namespace Brennik::Platform
