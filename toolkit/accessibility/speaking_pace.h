// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>

namespace toolkit {

// When a window's new result is spoken. A screen reader stops whatever it is saying to speak
// what it is told, so a result told at every step of a drag or an animation would be cut off
// by the next one: a result is spoken once it has stood still for kSettled, and never sooner
// than kSpoken after the last one, so that a listener hears one sentence at a time.
struct SpeakingPace {
  static constexpr std::chrono::milliseconds kSettled{400};
  static constexpr std::chrono::milliseconds kSpoken{1000};

  // How long to wait still, given how long ago the result last changed and how long ago the
  // window last spoke (nothing when it never has). Zero: speak now.
  static constexpr std::chrono::milliseconds Wait(
      std::chrono::milliseconds since_change,
      std::optional<std::chrono::milliseconds> since_spoken) {
    std::chrono::milliseconds wait = kSettled - since_change;
    if (since_spoken && kSpoken - *since_spoken > wait) wait = kSpoken - *since_spoken;
    return wait > std::chrono::milliseconds::zero() ? wait : std::chrono::milliseconds::zero();
  }
};

}  // namespace toolkit
