// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "colour_window/form1.h"

#include "colour_window/end_button_cycle.h"
#include "common/rgb_color.h"
#include "common/to_whole.h"
#include "toolkit/application.h"
#include "toolkit/painting/colours.h"
#include "toolkit/painting/fonts.h"

using toolkit::Alignment;
using toolkit::FontStyle;
using toolkit::GothicFont;
using toolkit::Orientation;

namespace {

// Both ranges fit in 16 bits, which the casts to std::int16_t in the scroll handlers rely on. The
// level bars span exactly one colour channel, so MakeColor has nothing to clamp.
constexpr toolkit::ScrollRange kLevelRange{0, 255, 1, 20, 0};
constexpr toolkit::ScrollRange kSizeRange{1, 100, 1, 10, 50};

// These constants hold red in the lowest byte, the reverse of the web notation: 0xFFFF80 is a pale
// cyan, 0x80FFFF a pale yellow and 0x0000FF pure red.
constexpr RgbColor kWindowBack = 0xFFFF80;
constexpr RgbColor kEndButtonBack = 0x80FFFF;
constexpr RgbColor kClockBack = 0x0000FF;
constexpr RgbColor kValueLabelBack = 0xFFFFFF;

// Builds and styles a label before returning it as the initial value of a member, so the four
// labels beside the bars share one look.
toolkit::Label ValueLabel(toolkit::Window* window, const char* name, const QString& caption,
                          const toolkit::Place& place) {
  toolkit::Label label(window, name, caption, place);
  label.SetColours(kValueLabelBack, toolkit::kBlack);
  label.SetBorder(true);
  label.SetAlignment(Alignment::Centre);
  label.SetFont(GothicFont(12, FontStyle::BoldItalic));
  return label;
}

}  // namespace

Form1::Form1(Figure& scaling_figure, std::unique_ptr<toolkit::Clock> clock)
    : toolkit::Window(QStringLiteral("Zumel"), 8985, 8055),
      clock_(std::move(clock)),
      HScroll1(this, "HScroll1", Orientation::Horizontal, {1920, 5280, 1455, 495}, kLevelRange),
      HScroll2(this, "HScroll2", Orientation::Horizontal, {1920, 5880, 1455, 495}, kLevelRange),
      HScroll3(this, "HScroll3", Orientation::Horizontal, {1920, 6480, 1455, 495}, kLevelRange),
      Command1(this, "Command1", QStringLiteral("End"), {7080, 7080, 1215, 495}),
      VScroll1(this, "VScroll1", Orientation::Vertical, {720, 5040, 495, 1815}, kSizeRange),
      Picture1(this, "Picture1", {240, 120, 4695, 4455}, toolkit::kWhite),
      Label1(ValueLabel(this, "Label1", QStringLiteral("r"), {3480, 5280, 855, 375})),
      Label2(ValueLabel(this, "Label2", QStringLiteral("g"), {3480, 5880, 855, 375})),
      Label3(ValueLabel(this, "Label3", QStringLiteral("b"), {3480, 6480, 855, 375})),
      Label4(ValueLabel(this, "Label4", QStringLiteral("size"), {480, 7080, 855, 375})),
      Command4(this, "Command4", QStringLiteral("Form2"), {3480, 7200, 855, 375}),
      Label5(this, "Label5", QStringLiteral("Label5"), {5400, 5760, 3135, 855}),
      Shape1(this, "Shape1", toolkit::ShapeKind::Circle, {6960, 1680, 735, 735}, toolkit::kBlack),
      Shape2(this, "Shape2", toolkit::ShapeKind::Rectangle, {6960, 3120, 855, 855},
             toolkit::DefaultSwatchColour()),
      Timer1(this, "Timer1", 1000),
      scaling_figure_(scaling_figure) {
  SetBackColour(kWindowBack);
  Command1.SetBackColour(kEndButtonBack);
  Command1.SetFont(GothicFont(12, FontStyle::Bold));
  Picture1.SetFillStyle(toolkit::FillStyle::Solid);
  Label5.SetColours(kClockBack, toolkit::kWhite);
  Label5.SetBorder(true);
  Label5.SetFont(GothicFont(15.75, FontStyle::Bold));

  SetTabOrder({HScroll1, HScroll2, HScroll3, Command1, VScroll1, Picture1, Command4});

  // What a screen reader calls the controls that have no caption of their own.
  HScroll1.SetAccessibleName(tr("Red level"));
  HScroll2.SetAccessibleName(tr("Green level"));
  HScroll3.SetAccessibleName(tr("Blue level"));
  VScroll1.SetAccessibleName(tr("Size"));
  Picture1.SetAccessibleName(tr("Disc preview"));
  Shape1.SetAccessibleName(tr("Mixed colour"));
  Shape2.SetAccessibleName(tr("Complementary colour"));
  Command4.SetAccessibleDescription(tr("Opens the scaling window."));

  HScroll1.OnScroll(this, &Form1::HScroll1_Scroll);
  HScroll2.OnScroll(this, &Form1::HScroll2_scroll);
  HScroll3.OnScroll(this, &Form1::HScroll3_scroll);
  VScroll1.OnScroll(this, &Form1::VScroll1_Scroll);
  Command1.OnClick(this, &Form1::Command1_Click);
  Command4.OnClick(this, &Form1::Command4_Click);
  Timer1.OnTimer(this, &Form1::Timer1_Timer);
}

void Form1::Form_Load() {
  // The corners (-100, 100) and (100, -100) put the origin in the middle of the picture, where
  // VScroll1_Scroll centres its disc. The size bar's maximum of 100 is therefore a radius of half
  // the picture's span.
  Picture1.Scale(-100, 100, 100, -100);
}

// A level whose bar has not been scrolled yet is empty, which ToWhole turns into 0, so the mix
// starts as black.
RgbColor Form1::MixedColour() const {
  return MakeColor(ToWhole(RedLevel), ToWhole(GreenLevel), ToWhole(BlueLevel));
}

// Subtracts each channel from 255: levels 200, 100 and 0 give 55, 155 and 255. An empty level
// counts as 0 and gives 255.
RgbColor Form1::ComplementaryColour() const {
  return MakeColor(ToWhole(Whole(255) - RedLevel), ToWhole(Whole(255) - GreenLevel),
                   ToWhole(Whole(255) - BlueLevel));
}

// `level` must refer to one of this window's level members: it is assigned first because both
// colour functions read the members, and a later assignment would show the previous mix. The disc
// in Picture1 is not redrawn here; it takes the new colours at the next scroll of the size bar.
void Form1::StoreLevel(const toolkit::ScrollBar& bar, LooseValue& level, toolkit::Label& label) {
  // The cast selects the Integer constructor, as the one taking an int is deleted. It also makes
  // Text() print plain digits.
  level = LooseValue(static_cast<std::int16_t>(bar.Value()));
  Shape1.SetBackColour(MixedColour());
  Shape2.SetBackColour(ComplementaryColour());
  label.SetCaption(QString::fromStdString(level.Text()));
}

void Form1::HScroll1_Scroll() {
  StoreLevel(HScroll1, RedLevel, Label1);
}

void Form1::HScroll2_scroll() {
  StoreLevel(HScroll2, GreenLevel, Label2);
}

void Form1::HScroll3_scroll() {
  StoreLevel(HScroll3, BlueLevel, Label3);
}

// Redraws the disc from scratch with the bar's value as its radius. The size is kept nowhere else,
// while the colours come from the levels stored by the other three bars.
void Form1::VScroll1_Scroll() {
  const LooseValue size(static_cast<std::int16_t>(VScroll1.Value()));
  Label4.SetCaption(QString::fromStdString(size.Text()));
  // The fill is set before Circle so that the disc is drawn with the current mix.
  Picture1.SetFillColour(MixedColour());
  Picture1.SetFillStyle(toolkit::FillStyle::Solid);
  Picture1.Cls();
  Picture1.SetBackColour(ComplementaryColour());
  // FillColour() is asked of this window, not of Picture1, whose fill colour was set above.
  Picture1.Circle(0, 0, static_cast<float>(size.ToDouble()), FillColour());
}

void Form1::Command1_Click() {
  toolkit::EndProgram();
}

void Form1::Command4_Click() {
  // form2_ is a QPointer, so it becomes null by itself when the scaling window is destroyed. The
  // figure is owned outside both windows and survives that.
  toolkit::Show(form2_, scaling_figure_);
}

// Derives the colour from the clock rather than from a count of ticks, so a late or missed tick
// does not shift the cycle. At 3600 s the position is 3600 - 14 * 255 = 30, giving levels 30, 225
// and 15. The colours repeat every 255 s.
void Form1::Timer1_Timer() {
  const float t = clock_->SecondsSinceMidnight();
  Command1.SetBackColour(EndButtonColour(ClockCycle(t)));
  Label5.SetCaption(clock_->NowText());
}
