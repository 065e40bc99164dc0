// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Listens on the accessibility bus as a screen reader does and writes down every change notice
// it hears: a changed description, name or value of any object of any program, and what a
// program asks to be spoken.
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
// description, name or value as the notice calls for. KIND announcement is a text to be spoken,
// which Qt 6.8 sends as an announcement of the window and Qt 6.4 as a notification shown (whose
// name is the text): ROLE, NAME and X,Y are "-", since they differ between the two. Tabs and
// line breaks in texts print as spaces. Runs until it is killed; exits 1 at once when the session
// has no accessibility bus.
#include <atspi/atspi.h>
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kNotices[] = {
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:announcement",
    "object:state-changed:showing",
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

// Prints a line for a notice.
void Print(const std::string& kind, const std::string& role, const std::string& name,
           const std::string& place, const std::string& window, const std::string& text) {
  std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", kind.c_str(), role.c_str(), OnOneLine(name).c_str(),
              place.c_str(), OnOneLine(window).c_str(), OnOneLine(text).c_str());
}

// A text to be spoken: an announcement's own, or a notification's name as it is shown.
void OnAnnouncement(AtspiEvent* event) {
  std::string text;
  if (std::string(event->type) == "object:announcement") {
    if (G_VALUE_HOLDS_STRING(&event->any_data)) text = g_value_get_string(&event->any_data);
  } else {
    if (!event->detail1 ||
        atspi_accessible_get_role(event->source, nullptr) != ATSPI_ROLE_NOTIFICATION)
      return;
    text = GText{atspi_accessible_get_name(event->source, nullptr)}.Get();
  }
  AtspiAccessible* window = TopLevel(event->source);
  Print("announcement", "-", "-", "-", GText{atspi_accessible_get_name(window, nullptr)}.Get(),
        text);
  g_object_unref(window);
}

void OnNotice(AtspiEvent* event, void* /*user_data*/) {
  const std::string type = event->type;
  if (type.rfind("object:property-change:", 0) != 0) {
    OnAnnouncement(event);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
    return;
  }
  const std::string kind = type.substr(type.rfind("accessible-") + 11);
  AtspiAccessible* source = event->source;
  // A notification's new name is the text it is about to be shown with, heard as such.
  if (atspi_accessible_get_role(source, nullptr) == ATSPI_ROLE_NOTIFICATION) {
    g_boxed_free(ATSPI_TYPE_EVENT, event);
    return;
  }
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
  Print(kind, role.Get(), name.Get(), PlaceInWindow(source, window), window_name.Get(), text);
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
