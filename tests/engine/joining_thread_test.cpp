/*
 * Shows that a portable joining thread waits for its work both when it is destroyed and when
 * another is moved onto it.
 */
#include "engine/joining_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

namespace klangvirke {
namespace {

TEST(PortableJoiningThread, JoinsWhenItGoesAndWhenMovedOnto) {
  std::atomic<int> done{0};
  {
    std::vector<portable::JoiningThread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++done;
      });
    }
    portable::JoiningThread replaced([&done] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++done;
    });
    replaced = portable::JoiningThread([&done] { ++done; });
    EXPECT_GE(done.load(), 1);
  }
  // Four from the vector, one from the replaced thread and one from its replacement make six.
  EXPECT_EQ(done.load(), 6);
}

}  // namespace
}  // namespace klangvirke
