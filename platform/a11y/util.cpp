#include "platform/a11y/util.h"

#include <atk/atk.h>

#include <string>
#include <vector>

#include "platform/a11y/objects.h"
#include "platform/forms/application/application.h"
#include "platform/forms/input/keys.h"
#include "platform/gdi/utf8.h"

// Last: Xlib's macros (None, Bool, True, ...) must meet no code of ours.
#include <X11/Xlib.h>

namespace a11y {
namespace {

struct KeyListener {
  guint id;
  AtkKeySnoopFunc listener;
  gpointer data;
};
std::vector<KeyListener> keyListeners;
guint nextListenerId = 1;

// The bridge's signal listeners, named "Toolkit:Type:signal" (the toolkit part is not read).
struct SignalListener {
  guint id;
  guint signal;
  gulong hook;
};
std::vector<SignalListener> signalListeners;

guint AddGlobalListener(GSignalEmissionHook listener, const gchar* eventType) {
  gchar** parts = g_strsplit(eventType, ":", 3);
  guint id = 0;
  if (g_strv_length(parts) == 3) {
    const GType type = g_type_from_name(parts[1]);
    const guint signal = type != 0 ? g_signal_lookup(parts[2], type) : 0;
    if (signal != 0) {
      id = nextListenerId++;
      signalListeners.push_back(
          {id, signal, g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr)});
    }
  }
  g_strfreev(parts);
  return id;
}

void RemoveGlobalListener(guint id) {
  std::erase_if(signalListeners, [id](const SignalListener& l) {
    if (l.id != id) return false;
    g_signal_remove_emission_hook(l.signal, l.hook);
    return true;
  });
}

AtkObject* GetRoot() {
  return ObjectTable::Get().Wrap(&forms::accessibility::Root());
}

const gchar* GetToolkitName() {
  return "vemo";
}

const gchar* GetToolkitVersion() {
  return "1.0";
}

guint AddKeyListener(AtkKeySnoopFunc listener, gpointer data) {
  keyListeners.push_back({nextListenerId, listener, data});
  return nextListenerId++;
}

void RemoveKeyListener(guint id) {
  std::erase_if(keyListeners, [id](const KeyListener& l) { return l.id == id; });
}

// What a reader speaks for the key: its character, or the keysym's name ("BackSpace").
std::string KeyString(std::uint32_t keysym) {
  std::string text;
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
    gdi::AppendUtf8(&text, static_cast<char32_t>(keysym));
  } else if (keysym >= 0x01000100 && keysym <= 0x0110FFFF) {
    gdi::AppendUtf8(&text, static_cast<char32_t>(keysym - 0x01000000));
  } else if (const char* name = XKeysymToString(keysym)) {
    text = name;
  }
  return text;
}

}  // namespace

void InstallAtkUtil() {
  RegisterTypes();
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->add_global_event_listener = AddGlobalListener;
  util->remove_global_event_listener = RemoveGlobalListener;
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
  util->add_key_event_listener = AddKeyListener;
  util->remove_key_event_listener = RemoveKeyListener;
}

bool ForwardKey(bool down, std::uint32_t keysym, std::uint16_t keycode, std::int16_t shift) {
  if (keyListeners.empty() || keysym == 0) return false;
  std::string text = KeyString(keysym);
  AtkKeyEventStruct event{};
  event.type = down ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  // The X modifier bits: Shift, Control, Mod1 (Alt).
  event.state = ((shift & forms::kShiftMask) != 0 ? ShiftMask : 0u) |
                ((shift & forms::kCtrlMask) != 0 ? ControlMask : 0u) |
                ((shift & forms::kAltMask) != 0 ? Mod1Mask : 0u);
  event.keyval = keysym;
  event.keycode = keycode;
  event.string = text.data();
  event.length = static_cast<gint>(text.size());
  event.timestamp = static_cast<guint32>(forms::Application::Get().Now());
  bool taken = false;
  // A listener may remove itself (or others) while it runs.
  const std::vector<KeyListener> listeners = keyListeners;
  for (const KeyListener& l : listeners) {
    if (l.listener(&event, l.data) != 0) taken = true;
  }
  return taken;
}

}  // namespace a11y
