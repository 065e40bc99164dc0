// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <memory>

#include "common/loose_value.h"
#include "scaling_window/form2.h"
#include "toolkit/clock/clock.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/controls/shape.h"
#include "toolkit/controls/timer.h"
#include "toolkit/controls/window.h"

// The colour window: mixes a colour from three level bars, shows it and its complement, draws a
// disc of it with the size bar, and shows a clock that also cycles the "End" button's colour.
class Form1 : public toolkit::Window {
  Q_OBJECT

 public:
  // `scaling_figure` holds the scaling window's variables: this window only hands it to the
  // scaling window it opens, and it must outlive both.
  explicit Form1(Figure& scaling_figure,
                 std::unique_ptr<toolkit::Clock> clock = toolkit::SystemClock());

  // The load step, run once before the window is first shown.
  void Form_Load();

 private:
  void HScroll1_Scroll();
  void HScroll2_scroll();
  void HScroll3_scroll();
  void VScroll1_Scroll();
  void Command1_Click();
  void Command4_Click();
  void Timer1_Timer();

  // The mixed colour and its complement, from the levels stored so far.
  RgbColor MixedColour() const;
  RgbColor ComplementaryColour() const;
  // Stores a level bar's value and shows the new mix and the level.
  void StoreLevel(const toolkit::ScrollBar& bar, LooseValue& level, toolkit::Label& label);

  std::unique_ptr<toolkit::Clock> clock_;

  toolkit::ScrollBar HScroll1;
  toolkit::ScrollBar HScroll2;
  toolkit::ScrollBar HScroll3;
  toolkit::Button Command1;
  toolkit::ScrollBar VScroll1;
  toolkit::PictureBox Picture1;
  toolkit::Label Label1;
  toolkit::Label Label2;
  toolkit::Label Label3;
  toolkit::Label Label4;
  toolkit::Button Command4;
  toolkit::Label Label5;
  toolkit::Shape Shape1;
  toolkit::Shape Shape2;
  toolkit::Timer Timer1;

  // The scaling window while it is open, and the variables it is opened on.
  QPointer<Form2> form2_;
  Figure& scaling_figure_;

  LooseValue RedLevel;
  LooseValue GreenLevel;
  LooseValue BlueLevel;
};
