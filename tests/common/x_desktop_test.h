// A gtest suite whose tests share one desktop of their own (x_desktop.h),
// started before the first test and ended after the last.
#pragma once

#include <gtest/gtest.h>

#include "x_desktop.h"  // after gtest: Xlib's macros (None, Bool) would clash with it

namespace x_desktop {

class DesktopTest : public ::testing::Test {
 protected:
  static inline Desktop* desktop = nullptr;
  static void SetUpTestSuite() {
    desktop = new Desktop;
    if (!desktop->start()) {
      delete desktop;
      desktop = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete desktop;
    desktop = nullptr;
  }
  void SetUp() override { ASSERT_NE(desktop, nullptr) << "no X server with a window manager (Xvfb, openbox)"; }
};

}  // namespace x_desktop
