// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Listens on the accessibility bus as a screen reader does and writes down every change notice
// it hears: a changed description, name or value of any object of any program.
//
//   atspi_listen
//
// First it tells the session, as a screen reader's start does, that a screen reader runs; a
// program started after that turns its accessibility on. Then it registers for the notices and
// prints "ready". From then on each notice is one line, tab-separated:
//
//   KIND  ROLE  NAME  X,Y  WINDOW  TEXT
//
// KIND is description, name or value; ROLE and NAME are the object's; X,Y is its top-left corner
// inside its top-level window, WINDOW that window's name; TEXT is what the object says now, its
// description, name or value as the notice calls for. Tabs and line breaks in texts print as
// spaces. Runs until it is killed; exits 1 at once when the session has no accessibility bus.
#include <atspi/atspi.h>
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kNotices[] = {
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
};

// Owns a GLib-allocated string.
struct GText {
  gchar* text = nullptr;
  ~GText() { g_free(text); }
  std::string Get() const { return text ? text : ""; }
};

std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// What the at-spi launcher keeps for the session, and what Qt asks before it turns its bridge on.
bool AnnounceScreenReader() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  GVariant* reply = nullptr;
  if (bus) {
    reply = g_dbus_connection_call_sync(
        bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        g_variant_new("(ssv)", "org.a11y.Status", "ScreenReaderEnabled",
                      g_variant_new_boolean(TRUE)),
        nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    g_object_unref(bus);
  }
  if (!reply) {
    std::fprintf(stderr, "atspi_listen: cannot announce a screen reader: %s\n", error->message);
    g_error_free(error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

AtspiAccessible* TopLevel(AtspiAccessible* object) {
  AtspiAccessible* current = static_cast<AtspiAccessible*>(g_object_ref(object));
  for (;;) {
    AtspiAccessible* parent = atspi_accessible_get_parent(current, nullptr);
    if (!parent) return current;
    // The application itself is the top-level window's parent.
    if (atspi_accessible_get_role(parent, nullptr) == ATSPI_ROLE_APPLICATION) {
      g_object_unref(parent);
      return current;
    }
    g_object_unref(current);
    current = parent;
  }
}

// The object's top-left corner relative to its window's, or "?" when either has no place.
std::string PlaceInWindow(AtspiAccessible* object, AtspiAccessible* window) {
  AtspiComponent* part = atspi_accessible_get_component_iface(object);
  AtspiComponent* whole = atspi_accessible_get_component_iface(window);
  std::string place = "?";
  if (part && whole) {
    AtspiRect* a = atspi_component_get_extents(part, ATSPI_COORD_TYPE_SCREEN, nullptr);
    AtspiRect* b = atspi_component_get_extents(whole, ATSPI_COORD_TYPE_SCREEN, nullptr);
    if (a && b) place = std::to_string(a->x - b->x) + "," + std::to_string(a->y - b->y);
    g_free(a);
    g_free(b);
  }
  if (part) g_object_unref(part);
  if (whole) g_object_unref(whole);
  return place;
}

std::string CurrentValue(AtspiAccessible* object) {
  AtspiValue* value = atspi_accessible_get_value_iface(object);
  if (!value) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%g", atspi_value_get_current_value(value, nullptr));
  g_object_unref(value);
  return text;
}

void OnNotice(AtspiEvent* event, void* /*user_data*/) {
  const std::string type = event->type;
  const std::string kind = type.substr(type.rfind("accessible-") + 11);
  AtspiAccessible* source = event->source;
  GText role{atspi_accessible_get_role_name(source, nullptr)};
  GText name{atspi_accessible_get_name(source, nullptr)};
  AtspiAccessible* window = TopLevel(source);
  GText window_name{atspi_accessible_get_name(window, nullptr)};
  // Qt's notices carry no text: like a screen reader, the listener asks the object at once.
  std::string text;
  if (kind == "value") {
    text = CurrentValue(source);
  } else if (kind == "description") {
    text = GText{atspi_accessible_get_description(source, nullptr)}.Get();
  } else {
    text = name.Get();
  }
  std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", kind.c_str(), role.Get().c_str(),
              OnOneLine(name.Get()).c_str(), PlaceInWindow(source, window).c_str(),
              OnOneLine(window_name.Get()).c_str(), OnOneLine(text).c_str());
  g_object_unref(window);
  g_boxed_free(ATSPI_TYPE_EVENT, event);
}

}  // namespace

int main() {
  // Each line reaches the reader as soon as it is heard.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!AnnounceScreenReader()) return 1;
  if (atspi_init() < 0) {
    std::fprintf(stderr, "atspi_listen: cannot reach the accessibility bus\n");
    return 1;
  }
  AtspiEventListener* listener = atspi_event_listener_new(OnNotice, nullptr, nullptr);
  for (const char* notice : kNotices) {
    GError* error = nullptr;
    if (!atspi_event_listener_register(listener, notice, &error)) {
      std::fprintf(stderr, "atspi_listen: cannot listen for %s: %s\n", notice,
                   error ? error->message : "no reason given");
      return 1;
    }
  }
  std::printf("ready\n");
  atspi_event_main();
  return 0;
}
