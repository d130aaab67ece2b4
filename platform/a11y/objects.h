// The ATK objects that stand for the model's objects: one per model object, made when a reader
// first asks for it and kept until the model object goes.
#pragma once

#include <atk/atk.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/forms/accessibility/accessible.h"

namespace a11y {

class ObjectTable {
 public:
  static ObjectTable& Get();

  // The ATK object of a model object (made on first use; borrowed, the table keeps it).
  AtkObject* Wrap(forms::Accessible* model);
  // The ATK object when one was made already, else null.
  AtkObject* Find(forms::Accessible* model) const;
  // The model object of an ATK object of ours; null once the model object is gone.
  static forms::Accessible* ModelOf(AtkObject* object);
  // The model object is going: its ATK object turns defunct and is let go.
  void Forget(forms::Accessible* model);

  // What readers were last told of an object, to tell them only what changed.
  struct Told {
    std::string name;
    std::string description;
    std::uint32_t states = 0;
  };
  Told* ToldOf(forms::Accessible* model);

 private:
  struct Entry {
    AtkObject* object = nullptr;
    Told told;
  };
  std::unordered_map<forms::Accessible*, Entry> entries_;
};

// Registers our GObject types and makes their classes. Before the bridge starts.
void RegisterTypes();

// ATK's states for the model's state bits.
void AddStates(AtkStateSet* set, std::uint32_t states);
// Tells readers of each state that differs between the two masks.
void NotifyStates(AtkObject* object, std::uint32_t before, std::uint32_t after);

// The interfaces of a text object (text.cpp).
void InitTextInterface(AtkTextIface* iface);
void InitEditableTextInterface(AtkEditableTextIface* iface);

// A model object's rectangle in ATK's coordinates: device pixels, on the screen, in its window,
// or in its parent.
gdi::RECT ExtentsOf(const forms::Accessible& model, AtkCoordType coords);

}  // namespace a11y
