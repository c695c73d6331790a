// The game's main menu shown on real windows of the test driver's backend; every form is unloaded
// after the test, whatever it left open.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/main_menu.h"
#include "driver/driver.h"

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override { menu.Show(); }
  void TearDown() override {
    menu.FrmInstructions().Unload();
    menu.frmQuote().Unload();
    menu.Unload();
    d.Settle();
  }

  std::unique_ptr<driver::Driver> driver_ = driver::MakeDriver();
  driver::Driver& d = *driver_;
  toolkit::Program program{d.Backend()};
  app::MainMenu menu{program};
};
