/*
 * Turns a model into images by marching rays from the camera's side towards points on the ground,
 * with a small grid of samples in a pixel. clearly_empty first discards a pixel with one centre
 * ray; otherwise a sample ends as lit surface, silhouette line, ground shadow or nothing. Tracing
 * and light_point run once per sample, and just the colouring and summing repeat per palette
 * entry. Accumulator holds those sums until the end, when they become straight-alpha images.
 */
#include "tools/art/models/src/render.h"

#include "tools/art/models/src/shading.h"

namespace models {
namespace {

constexpr int kSamples = 2;  // per pixel side
constexpr int kMaxSteps = 200;
// A ray this close to the model counts as a hit. Steps are a fraction of the distance, so a ray
// nears the surface without landing exactly on it.
constexpr float kSurface = 0.0008f;
const Vec3 kShadow = rgb(0x2B305C);

// The model as a distance function of world points: a query goes through camera.to_model first. It
// holds references, so the model and the camera must outlive it.
struct Field {
  const Model& model;
  const Camera& camera;
  Hit hit(Vec3 p) const { return model.at(camera.to_model(p)); }
  float operator()(Vec3 p) const { return hit(p).distance; }
};

// Weights four tetrahedron directions by the distance sampled along them. The directions add up to
// zero, so the distance at p itself cancels and the slope remains, with four queries instead of
// the six of central differences.
Vec3 normal_at(const Field& f, Vec3 p) {
  const float e = 0.002f;
  return normalize(Vec3{1, -1, -1} * f(p + Vec3{e, -e, -e}) + Vec3{-1, -1, 1} * f(p + Vec3{-e, -e, e}) +
                   Vec3{-1, 1, -1} * f(p + Vec3{-e, e, -e}) + Vec3{1, 1, 1} * f(p + Vec3{e, e, e}));
}

// The ground shadow under a point of the ground: a soft cast shadow towards the top of the screen and contact
// shade.
float shadow_alpha(const Field& f, Vec3 ground) {
  // Two probes above the ground replace a shadow ray. The edges run from high to low, so alpha
  // grows as the model gets nearer, up to 0.36 + 0.22 = 0.58.
  float cast = f(ground + Vec3{0, 0.12f, 0.29f}), contact = f(ground + Vec3{0, 0, 0.12f});
  return 0.36f * smooth_step(0.24f, -0.06f, cast) + 0.22f * smooth_step(0.16f, 0, contact);
}

class Accumulator {
 public:
  Accumulator(int colours, int width, int height)
      : width_(width), height_(height), sums_(size_t(colours) * size_t(width) * size_t(height) * 4, 0.f) {}

  void add(int colour, int x, int y, Vec3 k, float alpha) {
    float* q = &sums_[((size_t(colour) * size_t(height_) + size_t(y)) * size_t(width_) + size_t(x)) * 4];
    q[0] += k.x * alpha, q[1] += k.y * alpha, q[2] += k.z * alpha, q[3] += alpha;
  }

  Image image(int colour) const {
    Image out{width_, height_, std::vector<uint8_t>(size_t(width_) * size_t(height_) * 4)};
    const float* q = &sums_[size_t(colour) * size_t(width_) * size_t(height_) * 4];
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
      float a = q[i + 3];
      // Undoes the weighting by alpha: reds of 0.8 and 0.4 at alpha 1 sum to 1.2 over 2 and give
      // 0.6. An untouched pixel has no alpha to divide by and stays 0.
      for (int c = 0; c < 3; c++) out.rgba[i + c] = a > 0 ? to_byte(q[i + c] / a) : 0;
      // Samples that added nothing still count here, so two covered samples out of four give alpha
      // 0.5.
      out.rgba[i + 3] = to_byte(a / (kSamples * kSamples));
    }
    return out;
  }

 private:
  int width_, height_;
  std::vector<float> sums_;
};

struct Trace {
  bool hit = false;
  Vec3 point;
  Hit nearest_hit;
  float nearest = 1e9f;  // the closest the ray came to the model
};

Trace trace(const Field& field, const Camera& camera, Vec3 ground) {
  float reach = camera.ray_length();
  Vec3 down = camera.toward_camera() * -1.f, origin = ground + camera.toward_camera() * reach;
  Trace out;
  float t = 0;
  for (int k = 0; k < kMaxSteps && t < reach; k++) {
    out.point = origin + down * t;
    out.nearest_hit = field.hit(out.point);
    out.nearest = std::min(out.nearest, out.nearest_hit.distance);
    if (out.nearest_hit.distance < kSurface) {
      out.hit = true;
      break;
    }
    // Stays a tenth short of the reported distance, which leaves room for a field that overstates
    // it slightly.
    t += out.nearest_hit.distance * 0.9f;
  }
  return out;
}

// A pixel whose centre ray passes well clear of the model, its outline and its shadow is empty: distances
// change by at most the offset between parallel rays, so its other samples would miss too.
bool clearly_empty(const Field& field, const Camera& camera, const Look& look, float px, float py) {
  constexpr float kMargin = 0.004f;  // over half a pixel's diagonal, in world units
  Vec3 ground = camera.ground(px, py);
  if (trace(field, camera, ground).nearest < look.outline + kMargin) return false;
  // These limits are where the two parts of shadow_alpha fade to nothing. Offsets and limits must
  // change in both places together, or the shadow's soft edge gets cut off.
  return !look.baked_shadow || (field(ground + Vec3{0, 0.12f, 0.29f}) > 0.24f + kMargin &&
                                field(ground + Vec3{0, 0, 0.12f}) > 0.16f + kMargin);
}

}  // namespace

std::vector<Image> render(const Model& model, const Camera& camera, const std::vector<Vec3>& palette,
                          const Look& look) {
  Field field{model, camera};
  int colours = palette.empty() ? 1 : int(palette.size());
  Accumulator acc(colours, camera.width_px(), camera.height_px());
  Lighting lighting{look.light, camera.toward_camera(), camera.screen_up()};

  for (int y = 0; y < camera.height_px(); y++)
    for (int x = 0; x < camera.width_px(); x++) {
      if (clearly_empty(field, camera, look, float(x) + 0.5f, float(y) + 0.5f)) continue;
      for (int s = 0; s < kSamples * kSamples; s++) {
        const int column = s % kSamples, row = s / kSamples;
        float px = float(x) + (float(column) + 0.5f) / kSamples;
        float py = float(y) + (float(row) + 0.5f) / kSamples;
        Vec3 ground = camera.ground(px, py);
        Trace ray = trace(field, camera, ground);
        if (!ray.hit) {
          // Tested before the shadow, so the line wins where both would fall.
          if (ray.nearest < look.outline) {
            for (int c = 0; c < colours; c++)
              acc.add(c, x, y, palette.empty() ? look.outline_colour : outline_tone(palette[size_t(c)]), 1);
          } else if (look.baked_shadow) {
            float a = shadow_alpha(field, ground);
            if (a > 0)
              for (int c = 0; c < colours; c++) acc.add(c, x, y, kShadow, a);
          }
          continue;
        }
        SurfacePoint sp{ray.point, normal_at(field, ray.point), ray.nearest_hit.material};
        light_point(sp, lighting, field);
        for (int c = 0; c < colours; c++)
          acc.add(c, x, y, shade(sp, palette.empty() ? Vec3{1, 1, 1} : palette[size_t(c)]), 1);
      }
    }

  std::vector<Image> images;
  images.reserve(colours);
  for (int c = 0; c < colours; c++) images.push_back(acc.image(c));
  return images;
}

}  // namespace models
