#include "platform/render/PictureWarmup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/World.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/TextTables.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Layout.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiFrame.h"

namespace Brennik::Platform {
namespace {

// Lists of requests without repeats, in the order first named (a room names a picture in many
// states; the union of asks names a room twice).
class Unique {
 public:
  void Add(PictureRequest r, std::vector<PictureRequest>& out) {
    if (seen_.emplace(r.file.string(), r.drawn.x, r.drawn.y).second) out.push_back(std::move(r));
  }

 private:
  std::set<std::tuple<std::string, float, float>> seen_;
};

bool NamesPicture(const std::string& s) {
  if (s.size() < 5) return false;
  std::string ext = s.substr(s.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg" || ext == ".png";
}

// Every string in a field's value that names a picture file: a sprite field, or a list of the
// pictures a component switches between.
void PicturesIn(const Json& j, std::vector<std::string>& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (NamesPicture(s)) out.push_back(s);
  } else if (j.is_structured()) {
    for (const auto& item : j) PicturesIn(item, out);
  }
}

// Walks a template's objects with their world scale and turn as Transform computes them (the
// nearest parent's factor first), so a size comes out to the same float as when it is drawn.
class Collector {
 public:
  Collector(World& world, float ppu) : world_(world), assets_(world.Service<Assets>()), ppu_(ppu) {
    root_ = assets_.root().string();
  }

  void Object(const ObjectDesc& d, const TransformData* placedAs) {
    if (d.placed) {
      const auto file = d.placed->File();  // parsed with the file that places it
      if (!file || file->roots.empty()) return;
      Object(file->roots.front(), d.overridesTransform ? &d.transform : placedAs);
      return;
    }
    if (d.rect) return;
    const TransformData& t = placedAs ? *placedAs : d.transform;
    chain_.push_back(&t);
    bool drawn = false;
    std::vector<std::string> pictures;
    for (const auto& c : d.components) {
      if (!c.type) continue;
      if (c.type->name == "SpriteRenderer") drawn = true;
      if (c.type->name == "LocalizedSprite") Localized(c.fields, pictures);
      PicturesIn(c.fields, pictures);
    }
    if (drawn) Add(pictures);
    for (const auto& child : d.children) Object(child, nullptr);
    chain_.pop_back();
  }

  std::vector<PictureRequest> requests;

 private:
  void Localized(const Json& fields, std::vector<std::string>& out) const {
    const auto* tables = world_.FindService<TextTables>();
    auto key = fields.find("key");
    if (!tables || key == fields.end() || !key->is_string()) return;
    if (const std::string* path = tables->Find(tables->language(), key->get<std::string>())) out.push_back(*path);
  }

  void Add(const std::vector<std::string>& pictures) {
    Vector3 scale = chain_.back()->scale;
    float turn = chain_.back()->rotation.z;
    for (auto it = chain_.rbegin() + 1; it != chain_.rend(); ++it) {
      scale = {scale.x * (*it)->scale.x, scale.y * (*it)->scale.y, scale.z * (*it)->scale.z};
      turn += (*it)->rotation.z;
    }
    const Affine2D m = Affine2D::Scale(ppu_, -ppu_) * Affine2D::Rotate(turn) * Affine2D::Scale(scale.x, scale.y);
    for (const auto& path : pictures) {
      Sprite sprite;
      try {
        sprite = assets_.LoadSprite(path);
      } catch (const DataError&) {
        continue;  // not a picture after all, or a broken one: drawing reports it when it comes
      }
      const Vector2 size{sprite->width / kPixelsPerUnit, sprite->height / kPixelsPerUnit};
      const Rect dst = PlaceOnScreen(m, {-size.x / 2, -size.y / 2, size.x, size.y}, {0.5f, 0.5f}).dst;
      if (dst.width <= 0 || dst.height <= 0) continue;
      unique_.Add({std::filesystem::path(root_) / sprite->path, sprite->path, {dst.width, dst.height}}, requests);
    }
  }

  World& world_;
  Assets& assets_;
  float ppu_;
  std::string root_;
  std::vector<const TransformData*> chain_;
  Unique unique_;
};

}  // namespace

PictureWarmup::PictureWarmup(World& world) : world_(world) {}

PictureWarmup::~PictureWarmup() {
  // The world ends: its asks with it.
  asks_->byId.clear();
  Publish();
}

void PictureWarmup::SetPreparer(std::function<PicturePreparer*()> preparer) {
  preparer_ = std::move(preparer);
  if (WorkOut(SIZE_MAX)) Publish();
}

std::vector<PictureRequest> PictureWarmup::PicturesOf(const Template& templ) const {
  const Camera* camera = Camera::main(world_);
  if (!templ || !camera) return {};
  std::shared_ptr<const DataFile> file;
  try {
    file = templ->File();  // parsed now if not yet
  } catch (const DataError&) {
    return {};  // a broken one is reported when it is built
  }
  if (!file || file->roots.empty()) return {};
  const float ppu = Layout::PixelsPerUnit(*camera, world_);
  if (ppu <= 0) return {};
  Collector collect(world_, ppu);
  // An instance stands at the top of the scene, where the template's root places it.
  collect.Object(file->roots.front(), nullptr);
  return std::move(collect.requests);
}

Disposable PictureWarmup::Warm(const std::vector<Template>& templates) {
  const std::uint64_t id = asks_->next++;
  asks_->byId[id] = Ask{templates, std::nullopt, 0, {}};
  asks_->due = true;
  return Disposable([this, asks = std::weak_ptr<Asks>(asks_), id] {
    // The service (and with it `this`) lives as long as `asks`.
    auto live = asks.lock();
    if (!live || !live->byId.erase(id)) return;
    live->due = true;
    // Leaving out a finished ask costs nothing; one still being worked out waits for Update.
    if (std::all_of(live->byId.begin(), live->byId.end(), [](const auto& a) { return a.second.pictures.has_value(); }))
      Publish();
  });
}

void PictureWarmup::Update() {
  // One first parse a frame: a template parsed already (the room entered, by the last list) is
  // only walked.
  if (asks_->due && WorkOut(1)) Publish();
}

bool PictureWarmup::WorkOut(std::size_t parses) {
  if (!preparer_ || !preparer_()) return false;
  for (auto& [id, ask] : asks_->byId) {
    while (!ask.pictures) {
      if (ask.done == ask.templates.size()) {
        ask.pictures.emplace();
        Unique own;
        for (auto& r : ask.soFar) own.Add(std::move(r), *ask.pictures);
        ask.soFar = {};
        break;
      }
      const Template& t = ask.templates[ask.done];
      if (t && !t->parsed()) {
        if (parses == 0) return false;
        --parses;
      }
      for (auto& r : PicturesOf(t)) ask.soFar.push_back(std::move(r));
      ++ask.done;
    }
  }
  return true;
}

void PictureWarmup::Publish() {
  PicturePreparer* preparer = preparer_ ? preparer_() : nullptr;
  if (!preparer) return;
  asks_->due = false;
  std::vector<PictureRequest> all;
  Unique unique;
  for (auto it = asks_->byId.rbegin(); it != asks_->byId.rend(); ++it)
    for (const auto& r : *it->second.pictures) unique.Add(r, all);
  preparer->Want(std::move(all));
}

}  // namespace Brennik::Platform
