#include "scaling_window/form2.h"

#include "common/to_whole.h"
#include "toolkit/button.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/timer.h"

namespace {

constexpr RgbColor kSurfaceBack = 0xC0E0FF;
constexpr toolkit::ScrollRange kPeriodRange{10, 3000, 10, 200, 500};
constexpr float kRingRadius = 0.2f;

}  // namespace

Form2::Form2(Figure& figure)
    : toolkit::Window(QStringLiteral("Zedizer"), 4860, 5520), figure_(figure) {
  Picture1 = new toolkit::PictureBox(this, "Picture1", {240, 480, 4095, 3735}, kSurfaceBack);
  Command1 = new toolkit::Button(this, "Command1", QStringLiteral("Plot"), {600, 4320, 1095, 495});
  Command2 = new toolkit::Button(this, "Command2", QStringLiteral("Move"), {2040, 4320, 975, 495});
  Command3 = new toolkit::Button(this, "Command3", QStringLiteral("Pause"), {3480, 4320, 855, 495});
  HScroll1 = new toolkit::ScrollBar(this, "HScroll1", Qt::Horizontal, {2040, 5040, 1095, 255},
                                    kPeriodRange);
  Timer1 = new toolkit::Timer(this, "Timer1", 0);

  SetTabOrder({Picture1, Command1, Command2, Command3, HScroll1});

  // What a screen reader calls the controls that have no caption of their own.
  Picture1->setAccessibleName(QStringLiteral("Figure"));
  HScroll1->setAccessibleName(QStringLiteral("Tick period"));

  connect(Command1, &toolkit::Button::clicked, this, &Form2::Command1_Click);
  connect(Picture1, &toolkit::PictureBox::MouseDown, this, &Form2::Picture1_MouseDown);
  connect(HScroll1, &toolkit::ScrollBar::Scroll, this, &Form2::HScroll1_Scroll);
  connect(Command2, &toolkit::Button::clicked, this, &Form2::Command2_Click);
  connect(Command3, &toolkit::Button::clicked, this, &Form2::Command3_Click);
  connect(Timer1, &toolkit::Timer::Fired, this, &Form2::Timer1_Timer);
}

void Form2::Form_Load() {
  Picture1->Scale(-20, 20, 20, -20);
  ResetFigure(figure_);
}

void Form2::Command1_Click() {
  Picture1->Cls();
  PlotPoint(figure_.Pt1X, figure_.Pt1Y);
  PlotPoint(figure_.Pt2X, figure_.Pt2Y);
  PlotPoint(figure_.Pt3X, figure_.Pt3Y);
}

void Form2::PlotPoint(const LooseValue& x, const LooseValue& y) {
  // A coordinate beyond the single-precision range lies far outside the surface anyway.
  const auto single_x = x.ToSingle();
  const auto single_y = y.ToSingle();
  if (single_x && single_y) Picture1->Circle(*single_x, *single_y, kRingRadius);
}

void Form2::Picture1_MouseDown(int button, int /*shift*/, float x, float y) {
  const ClickButton which = button == toolkit::kLeftButton    ? ClickButton::Left
                            : button == toolkit::kRightButton ? ClickButton::Right
                                                              : ClickButton::Other;
  figure_.ZoomFactor = ClickFactor(which, figure_.ZoomFactor);
  ScaleAbout(figure_, x, y);
  Command1_Click();
}

void Form2::HScroll1_Scroll() {
  figure_.TickInterval = LooseValue(static_cast<std::int16_t>(HScroll1->Value()));
}

void Form2::Command2_Click() {
  Timer1->SetInterval(ToWhole(figure_.TickInterval));
  Timer1_Timer();
}

void Form2::Command3_Click() {
  Timer1->SetInterval(0);
}

void Form2::Timer1_Timer() {
  StepAlongSine(figure_);
  Command1_Click();
}
