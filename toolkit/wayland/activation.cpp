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
#include <memory>
#include <string>
#include <vector>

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
    requests_.clear();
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
    if (!activation_ || !Surface(&target)) return false;
    const uint32_t serial = InputSerial();
    auto& request = requests_.emplace_back(std::make_unique<PendingRequest>());
    request->owner = this;
    request->target = &target;
    request->token = xdg_activation_v1_get_activation_token(activation_);
    xdg_activation_token_v1_add_listener(request->token, &kTokenListener, request.get());
    if (auto* seat = Resource<wl_seat>("wl_seat")) {
      xdg_activation_token_v1_set_serial(request->token, serial, seat);
    }
    if (auto* surface = EarningSurface(serial)) {
      xdg_activation_token_v1_set_surface(request->token, surface);
    }
    const QByteArray app_id = QGuiApplication::desktopFileName().toUtf8();
    if (!app_id.isEmpty()) xdg_activation_token_v1_set_app_id(request->token, app_id.constData());
    xdg_activation_token_v1_commit(request->token);
    // The token is used once the compositor has answered every request sent before this one,
    // Qt's among them: Qt 6.4 asks to activate the window whose focus changes, with the press's
    // own click among such changes, and an answer to that used after ours would undo ours. The
    // compositor answers in order, so a round trip on Qt's queue comes after them all.
    request->answered = wl_display_sync(display_);
    wl_callback_add_listener(request->answered, &kAnsweredListener, request.get());
    wl_display_flush(display_);
    return true;
  }

 private:
  struct PendingRequest {
    Activation* owner = nullptr;
    QPointer<QWindow> target;
    xdg_activation_token_v1* token = nullptr;
    wl_callback* answered = nullptr;
    std::string granted;

    ~PendingRequest() {
      xdg_activation_token_v1_destroy(token);
      wl_callback_destroy(answered);
    }
  };

  // Qt's queue has reached the compositor's answer to the request; the token, on the program's
  // own queue, came before it.
  void Answered(PendingRequest* request) {
    wl_display_dispatch_queue_pending(display_, queue_);
    if (auto* surface = Surface(request->target); surface && !request->granted.empty()) {
      xdg_activation_v1_activate(activation_, request->granted.c_str(), surface);
      wl_display_flush(display_);
    }
    std::erase_if(requests_, [request](const auto& each) { return each.get() == request; });
  }

  // The surface whose input earned the serial: the one the pointer pressed, while it is still
  // one of the program's windows, or the window with the keyboard focus.
  wl_surface* EarningSurface(uint32_t serial) const {
    if (pointer_ && serial == press_serial_) {
      for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (pressed_surface_ && Surface(window) == pressed_surface_) return pressed_surface_;
      }
    }
    return Surface(QGuiApplication::focusWindow());
  }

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
  static const wl_callback_listener kAnsweredListener;

  wl_display* const display_;
  wl_event_queue* const queue_;
  wl_registry* registry_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  // The surface the pointer is over, as this pointer heard it, and the one it last pressed.
  wl_surface* entered_surface_ = nullptr;
  wl_surface* pressed_surface_ = nullptr;
  uint32_t press_serial_ = 0;
  uint32_t release_serial_ = 0;
  std::vector<std::unique_ptr<PendingRequest>> requests_;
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
      static_cast<PendingRequest*>(data)->granted = token;
    }};

const wl_callback_listener Activation::kAnsweredListener = {[](void* data, wl_callback*, uint32_t) {
  auto* request = static_cast<PendingRequest*>(data);
  request->owner->Answered(request);
}};

const wl_pointer_listener Activation::kPointerListener = {
    [](void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
      static_cast<Activation*>(data)->entered_surface_ = surface;
    },
    [](void* data, wl_pointer*, uint32_t, wl_surface*) {
      static_cast<Activation*>(data)->entered_surface_ = nullptr;
    },
    [](void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {},
    [](void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
      auto* self = static_cast<Activation*>(data);
      if (state == WL_POINTER_BUTTON_STATE_PRESSED) {
        self->press_serial_ = serial;
        self->pressed_surface_ = self->entered_surface_;
      } else {
        self->release_serial_ = serial;
      }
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
