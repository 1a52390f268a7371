// Every image builder of the engine, by name, for tests that must hold for
// all of them: the literal ones and each instruction-set variant of the
// production builder that this processor can run.
#pragma once

#include <string>
#include <vector>

#include "engine/fast_image_variants.h"
#include "engine/image_builders.h"

namespace klangvirke::testing {

using Builder = WaveImage (*)(const ToneSettings&, const PlayToneArgs&);

struct NamedBuilder {
  std::string name;
  Builder build;
};

// What the case is, for GoogleTest's names of its cases.
inline void PrintTo(const NamedBuilder& c, std::ostream* os) {
  *os << c.name;
}

inline std::vector<NamedBuilder> FastBuilders() {
  std::vector<NamedBuilder> builders = {{"production", BuildWaveImage}};
  for (const FastVariant& v : RunnableFastVariants()) {
    builders.push_back({v.name, v.build});
  }
  return builders;
}

inline std::vector<NamedBuilder> AllBuilders() {
  std::vector<NamedBuilder> builders = {{"reference", BuildReferenceWaveImage},
                                        {"plain", BuildPlainWaveImage}};
  for (const NamedBuilder& b : FastBuilders()) {
    builders.push_back(b);
  }
  return builders;
}

inline std::vector<int> Samples(const WaveImage& image) {
  return std::vector<int>(image.begin() + kWaveHeaderSize, image.end());
}

}  // namespace klangvirke::testing
