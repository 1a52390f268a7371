// The started window, settled after its start-up redraw, with helpers to
// switch views, set the extended model's levels and read back the waveform
// graphs drawn on the window's surface.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partials/waveform_points.h"
#include "support/headless_form.h"

namespace klangvirke {

// One drawing of the graph as the surface recorded it.
struct DrawnGraph {
  std::vector<GraphPoint> frame;  // the rectangle: start and four corners
  std::vector<GraphPoint> wave;   // the polyline's points
};

// The eraser of the graph, PFjernGraf: left 230, top 8, 364 x 130.
inline bool ClearsGraphArea(const platform::DrawingOp& op) {
  return op.kind == platform::DrawingOp::Kind::Clear && op.x == 230 && op.y == 8 &&
         op.width == 364 && op.height == 130;
}

// Every graph drawn from op number `from` on: an erase of the graph area
// followed by a black pen of width 1, the rectangle and the polyline. An
// erase that nothing draws into is not a graph.
inline std::vector<DrawnGraph> GraphsDrawnSince(const platform::RecordingSurface& surface,
                                                std::size_t from) {
  using platform::DrawingOp;
  const std::vector<DrawingOp>& ops = surface.Ops();
  std::vector<DrawnGraph> graphs;
  for (std::size_t i = from; i < ops.size(); ++i) {
    if (!ClearsGraphArea(ops[i]) || i + 1 >= ops.size() ||
        ops[i + 1].kind != DrawingOp::Kind::Pen || ops[i + 1].color != platform::kBlack ||
        ops[i + 1].width != 1) {
      continue;
    }
    DrawnGraph graph;
    std::size_t j = i + 2;
    for (; j < ops.size() && graph.frame.size() < 5; ++j) {
      graph.frame.push_back({ops[j].x, ops[j].y});
    }
    if (j < ops.size() && ops[j].kind == DrawingOp::Kind::MoveTo) {
      graph.wave.push_back({ops[j].x, ops[j].y});
      for (++j; j < ops.size() && ops[j].kind == DrawingOp::Kind::LineTo; ++j) {
        graph.wave.push_back({ops[j].x, ops[j].y});
      }
    }
    graphs.push_back(graph);
  }
  return graphs;
}

inline int GraphAreaErasesSince(const platform::RecordingSurface& surface, std::size_t from) {
  int erases = 0;
  for (std::size_t i = from; i < surface.Ops().size(); ++i) {
    erases += ClearsGraphArea(surface.Ops()[i]) ? 1 : 0;
  }
  return erases;
}

class ExtendedModel : public ::testing::Test {
 protected:
  explicit ExtendedModel(std::string decimalSeparator = ".") : window(std::move(decimalSeparator)) {
    Settle();
  }

  void Settle() { window.clock.Advance(100); }
  std::size_t OpCount() const { return window.surface.Ops().size(); }

  bool Extended() const { return form.GbSinCos.Visible(); }
  void ToExtendedView() {
    ASSERT_FALSE(Extended());
    form.Button2.UserClick();
    ASSERT_TRUE(Extended());
  }
  void ToSimpleView() {
    ASSERT_TRUE(Extended());
    form.Button2.UserClick();
    ASSERT_FALSE(Extended());
  }

  // Levels in hundredths; a slider's position is minus its level.
  void SetLevel(int row, int partial, int level) {
    form.SinCosSlider[row][partial]->UserScroll(-level);
  }
  // Only the named sine and cosine levels, every other part 0.
  void SetOnlyLevels(const std::vector<std::array<int, 3>>& rowPartialLevel) {
    for (int row = 1; row <= 2; ++row) {
      for (int k = 1; k <= kPartialCount; ++k) {
        SetLevel(row, k, 0);
      }
    }
    for (const auto& [row, partial, level] : rowPartialLevel) {
      SetLevel(row, partial, level);
    }
  }

  testing::HeadlessForm window;
  TForm1& form = window.form;
};

}  // namespace klangvirke
