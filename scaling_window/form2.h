// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "scaling_window/figure.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/controls/timer.h"
#include "toolkit/controls/window.h"

// The scaling window: three points on a surface from -20 to 20 on both axes, scaled about a
// clicked point, the first one walked along a sine curve on a timer.
class Form2 : public toolkit::Window {
  Q_OBJECT

 public:
  // The window-level variables live in `figure`, which belongs to whoever opens the window and
  // must outlive it, so that a reopened window finds them again.
  explicit Form2(Figure& figure);

  // The load step, run once before the window is first shown.
  void Form_Load();

 private:
  void Command1_Click();
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void HScroll1_Scroll();
  void Command2_Click();
  void Command3_Click();
  void Timer1_Timer();

  // Draws one point as a small ring, or nothing when its coordinates cannot be drawn.
  void PlotPoint(const LooseValue& x, const LooseValue& y);

  Figure& figure_;

  toolkit::PictureBox Picture1;
  toolkit::Button Command1;
  toolkit::Button Command2;
  toolkit::Button Command3;
  toolkit::ScrollBar HScroll1;
  toolkit::Timer Timer1;
};
