// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The windows' controls by their role, mapped to the object names the windows give them, which is
// how tests, benchmarks and screen readers find them. The two windows reuse names ("Command1" is
// the colour window's End and the scaling window's Plot), so each role names its window's one.

#include <QStringList>

namespace controls {

// The colour window.
inline constexpr const char* kRedBar = "HScroll1";
inline constexpr const char* kGreenBar = "HScroll2";
inline constexpr const char* kBlueBar = "HScroll3";
inline constexpr const char* kSizeBar = "VScroll1";
inline constexpr const char* kRedLabel = "Label1";
inline constexpr const char* kGreenLabel = "Label2";
inline constexpr const char* kBlueLabel = "Label3";
inline constexpr const char* kSizeLabel = "Label4";
inline constexpr const char* kClockLabel = "Label5";
inline constexpr const char* kEndButton = "Command1";
inline constexpr const char* kForm2Button = "Command4";
inline constexpr const char* kDiscSurface = "Picture1";
inline constexpr const char* kMixedSwatch = "Shape1";       // round
inline constexpr const char* kComplementSwatch = "Shape2";  // square
inline constexpr const char* kClockTimer = "Timer1";

// The level bars in the order red, green, blue, and the label beside each.
inline constexpr const char* kLevelBars[] = {kRedBar, kGreenBar, kBlueBar};
inline constexpr const char* kLevelLabels[] = {kRedLabel, kGreenLabel, kBlueLabel};
// The colour window's tab stops in the order Tab visits them.
inline const QStringList kColourTabOrder = {kRedBar,  kGreenBar,    kBlueBar,    kEndButton,
                                            kSizeBar, kDiscSurface, kForm2Button};

// The scaling window.
inline constexpr const char* kFigureSurface = "Picture1";
inline constexpr const char* kPlotButton = "Command1";
inline constexpr const char* kMoveButton = "Command2";
inline constexpr const char* kPauseButton = "Command3";
inline constexpr const char* kPeriodBar = "HScroll1";
inline constexpr const char* kWalkTimer = "Timer1";

// Its tab stops in the order Tab visits them: every control but the timer.
inline const QStringList kScalingTabOrder = {kFigureSurface, kPlotButton, kMoveButton, kPauseButton,
                                             kPeriodBar};

}  // namespace controls
