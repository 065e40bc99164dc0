// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/wayland/activation.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <string>

#include "xdg-activation-v1-client-protocol.h"

namespace toolkit::wayland {

namespace {

// The newest pointer events this build's Wayland headers know; a seat Qt bound at a newer
// version could send events that no listener here handles, so then no pointer is made.
#if defined(WL_POINTER_AXIS_RELATIVE_DIRECTION_SINCE_VERSION)
constexpr uint32_t kNewestPointerVersion = WL_POINTER_AXIS_RELATIVE_DIRECTION_SINCE_VERSION;
#elif defined(WL_POINTER_AXIS_VALUE120_SINCE_VERSION)
constexpr uint32_t kNewestPointerVersion = WL_POINTER_AXIS_VALUE120_SINCE_VERSION;
#else
constexpr uint32_t kNewestPointerVersion = WL_POINTER_AXIS_DISCRETE_SINCE_VERSION;
#endif

QPlatformNativeInterface* Native() {
  return QGuiApplication::platformNativeInterface();
}

template <typename T>
T* Resource(const char* name) {
  return static_cast<T*>(Native()->nativeResourceForIntegration(name));
}

// The compositor's activation global, bound on a queue of the program's own so that its
// round trips never dispatch Qt's events; the pointer that hears the presses, on Qt's queue,
// so that it hears them in order with Qt.
class Activation : public QObject {
 public:
  static Activation* Get() {
    static QPointer<Activation> instance;
    static bool tried = false;
    if (!tried && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      tried = true;
      if (auto* display = Resource<wl_display>("wl_display")) {
        instance = new Activation(display, qApp);  // a child: ended before Qt's connection
      }
    }
    return instance;
  }

  ~Activation() override {
    if (pointer_) ReleasePointer();
    if (activation_) xdg_activation_v1_destroy(activation_);
    if (registry_) wl_registry_destroy(registry_);
    wl_event_queue_destroy(queue_);
  }

  void HearPresses() {
    if (pointer_) return;
    // Qt makes its pointer once the seat has one; asking for a pointer before is an error.
    auto* seat = Resource<wl_seat>("wl_seat");
    if (!seat || !Resource<wl_pointer>("wl_pointer")) return;
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(seat)) > kNewestPointerVersion) return;
    pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  }

  bool Request(QWindow& target) {
    if (!activation_) return false;
    QWindow* focus = QGuiApplication::focusWindow();
    auto* target_surface = Surface(&target);
    if (!target_surface) return false;
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation_);
    std::string granted;
    xdg_activation_token_v1_add_listener(token, &kTokenListener, &granted);
    if (auto* seat = Resource<wl_seat>("wl_seat")) {
      xdg_activation_token_v1_set_serial(token, InputSerial(), seat);
    }
    if (auto* focus_surface = Surface(focus)) {
      xdg_activation_token_v1_set_surface(token, focus_surface);
    }
    const QByteArray app_id = QGuiApplication::desktopFileName().toUtf8();
    if (!app_id.isEmpty()) xdg_activation_token_v1_set_app_id(token, app_id.constData());
    xdg_activation_token_v1_commit(token);
    // The compositor answers the commit at once; a failed round trip leaves no token.
    while (granted.empty() && wl_display_roundtrip_queue(display_, queue_) >= 0) {
    }
    xdg_activation_token_v1_destroy(token);
    if (granted.empty()) return false;
    xdg_activation_v1_activate(activation_, granted.c_str(), target_surface);
    wl_display_flush(display_);
    return true;
  }

 private:
  Activation(wl_display* display, QObject* parent)
      : QObject(parent), display_(display), queue_(wl_display_create_queue(display)) {
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
    registry_ = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    wl_display_roundtrip_queue(display_, queue_);
  }

  static wl_surface* Surface(QWindow* window) {
    if (!window || !window->handle()) return nullptr;
    return static_cast<wl_surface*>(
        Native()->nativeResourceForWindow(QByteArrayLiteral("surface"), window));
  }

  // The serial of the input that led here. Qt's is that of the last event it had; where that was
  // the release of a press this pointer heard, the press is what the user did.
  uint32_t InputSerial() const {
    const auto last = static_cast<uint32_t>(
        reinterpret_cast<quintptr>(Native()->nativeResourceForIntegration("serial")));
    return pointer_ && last == release_serial_ ? press_serial_ : last;
  }

  void ReleasePointer() {
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(pointer_)) >=
        WL_POINTER_RELEASE_SINCE_VERSION) {
      wl_pointer_release(pointer_);
    } else {
      wl_pointer_destroy(pointer_);
    }
  }

  static const wl_registry_listener kRegistryListener;
  static const xdg_activation_token_v1_listener kTokenListener;
  static const wl_pointer_listener kPointerListener;

  wl_display* const display_;
  wl_event_queue* const queue_;
  wl_registry* registry_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  uint32_t press_serial_ = 0;
  uint32_t release_serial_ = 0;
};

const wl_registry_listener Activation::kRegistryListener = {
    [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
      auto* self = static_cast<Activation*>(data);
      if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        self->activation_ = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
      }
    },
    [](void*, wl_registry*, uint32_t) {}};

const xdg_activation_token_v1_listener Activation::kTokenListener = {
    [](void* data, xdg_activation_token_v1*, const char* token) {
      *static_cast<std::string*>(data) = token;
    }};

const wl_pointer_listener Activation::kPointerListener = {
    [](void*, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {},
    [](void*, wl_pointer*, uint32_t, wl_surface*) {},
    [](void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {},
    [](void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
      auto* self = static_cast<Activation*>(data);
      (state == WL_POINTER_BUTTON_STATE_PRESSED ? self->press_serial_ : self->release_serial_) =
          serial;
    },
    [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
    [](void*, wl_pointer*) {},
    [](void*, wl_pointer*, uint32_t) {},
    [](void*, wl_pointer*, uint32_t, uint32_t) {},
    [](void*, wl_pointer*, uint32_t, int32_t) {},
#if defined(WL_POINTER_AXIS_VALUE120_SINCE_VERSION)
    [](void*, wl_pointer*, uint32_t, int32_t) {},
#endif
#if defined(WL_POINTER_AXIS_RELATIVE_DIRECTION_SINCE_VERSION)
    [](void*, wl_pointer*, uint32_t, uint32_t) {},
#endif
};

}  // namespace

void HearPresses() {
  if (Activation* activation = Activation::Get()) activation->HearPresses();
}

Request RequestActivation(QWindow& target) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return Request::kNotWayland;
  }
  Activation* activation = Activation::Get();
  return activation && activation->Request(target) ? Request::kSent : Request::kNoActivation;
}

}  // namespace toolkit::wayland
