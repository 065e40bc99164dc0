// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "scaling_window/form2.h"

#include "common/to_whole.h"

namespace {

// Red is the lowest byte, so this is a light orange: red 255, green 224, blue 192.
constexpr RgbColor kSurfaceBack = 0xC0E0FF;
constexpr toolkit::ScrollRange kPeriodRange{10, 3000, 10, 200, 500};
// In the surface's own units, of which Form_Load sets 40 across.
constexpr float kRingRadius = 0.2f;

}  // namespace

Form2::Form2(Figure& figure)
    : toolkit::Window(QStringLiteral("Zedizer"), 4860, 5520),
      figure_(figure),
      Picture1(this, "Picture1", {240, 480, 4095, 3735}, kSurfaceBack),
      Command1(this, "Command1", QStringLiteral("Plot"), {600, 4320, 1095, 495}),
      Command2(this, "Command2", QStringLiteral("Move"), {2040, 4320, 975, 495}),
      Command3(this, "Command3", QStringLiteral("Pause"), {3480, 4320, 855, 495}),
      HScroll1(this, "HScroll1", toolkit::Orientation::Horizontal, {2040, 5040, 1095, 255},
               kPeriodRange),
      Timer1(this, "Timer1", 0) {
  SetTabOrder({Picture1, Command1, Command2, Command3, HScroll1});

  // What a screen reader calls the controls that have no caption of their own.
  Picture1.SetAccessibleName(tr("Figure"));
  HScroll1.SetAccessibleName(tr("Tick period in milliseconds"));

  Command1.OnClick(this, &Form2::Command1_Click);
  Picture1.OnMouseDown(this, &Form2::Picture1_MouseDown);
  HScroll1.OnScroll(this, &Form2::HScroll1_Scroll);
  Command2.OnClick(this, &Form2::Command2_Click);
  Command3.OnClick(this, &Form2::Command3_Click);
  Timer1.OnTimer(this, &Form2::Timer1_Timer);
}

void Form2::Form_Load() {
  Picture1.Scale(-20, 20, 20, -20);
  // Reopening the window puts the points and the period back to their start values. The period is
  // then 100 whatever HScroll1 shows, until that bar is scrolled.
  ResetFigure(figure_);
}

// Also the common redraw step, called after each click on the surface and each animation step.
// Clearing first removes the rings at the old positions.
void Form2::Command1_Click() {
  Picture1.Cls();
  PlotPoint(figure_.Pt1X, figure_.Pt1Y);
  PlotPoint(figure_.Pt2X, figure_.Pt2Y);
  PlotPoint(figure_.Pt3X, figure_.Pt3Y);
}

void Form2::PlotPoint(const LooseValue& x, const LooseValue& y) {
  // A coordinate beyond the single-precision range lies far outside the surface anyway.
  const auto single_x = x.ToSingle();
  const auto single_y = y.ToSingle();
  // Both coordinates must convert; otherwise this ring alone is skipped and the other points are
  // still drawn.
  if (single_x && single_y) Picture1.Circle(*single_x, *single_y, kRingRadius);
}

void Form2::Picture1_MouseDown(int button, int /*shift*/, float x, float y) {
  const ClickButton which = button == toolkit::kLeftButton    ? ClickButton::Left
                            : button == toolkit::kRightButton ? ClickButton::Right
                                                              : ClickButton::Other;
  // The factor is stored before scaling because ScaleAbout reads it from the figure. A left click
  // at (0, 0) takes the point (2, 5) to (2.4, 6). With another button and no earlier factor, all
  // three points land on the clicked position.
  figure_.ZoomFactor = ClickFactor(which, figure_.ZoomFactor);
  ScaleAbout(figure_, x, y);
  Command1_Click();
}

// Only stores the period: a running timer keeps its old one until Command2_Click passes the new
// one on.
void Form2::HScroll1_Scroll() {
  figure_.TickInterval = LooseValue(static_cast<std::int16_t>(HScroll1.Value()));
}

void Form2::Command2_Click() {
  Timer1.SetInterval(ToWhole(figure_.TickInterval));
  // Takes the first step at once instead of waiting a full period, so every click on this button
  // also advances the point by one step.
  Timer1_Timer();
}

void Form2::Command3_Click() {
  // The figure is left untouched, so Command2_Click carries on from the same place.
  Timer1.SetInterval(0);
}

void Form2::Timer1_Timer() {
  StepAlongSine(figure_);
  Command1_Click();
}
