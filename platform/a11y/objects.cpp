// The GObject types of our ATK objects, their AtkObject and AtkComponent parts, and the table
// that ties them to the model. Four types, since the interfaces are fixed by type: every object
// is a component; windows (frames, alerts) add AtkWindow, whose signals carry activation; objects
// with actions add AtkAction; text boxes add AtkText and AtkEditableText.
#include "platform/a11y/objects.h"

#include <algorithm>

#include "platform/forms/application/application.h"
#include "platform/forms/form.h"
#include "platform/gdi/utf8.h"

namespace a11y {
namespace {

struct VemoObject {
  AtkObject parent;
  forms::Accessible* model;
};
struct VemoObjectClass {
  AtkObjectClass parent;
};

forms::Accessible* Model(AtkObject* object) {
  return ObjectTable::ModelOf(object);
}

AtkRole RoleOf(forms::AccessibleRole role) {
  using R = forms::AccessibleRole;
  switch (role) {
    case R::Application:
      return ATK_ROLE_APPLICATION;
    case R::Frame:
      return ATK_ROLE_FRAME;
    case R::Label:
      return ATK_ROLE_LABEL;
    case R::Entry:
      return ATK_ROLE_ENTRY;
    case R::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case R::ToggleButton:
      return ATK_ROLE_TOGGLE_BUTTON;
    case R::Alert:
      return ATK_ROLE_ALERT;
    case R::Menu:
      return ATK_ROLE_POPUP_MENU;
    case R::MenuItem:
      return ATK_ROLE_MENU_ITEM;
    case R::Separator:
      return ATK_ROLE_SEPARATOR;
    case R::ToolTip:
      return ATK_ROLE_TOOL_TIP;
    case R::Panel:
      return ATK_ROLE_PANEL;
  }
  return ATK_ROLE_UNKNOWN;
}

// ----- AtkObject -----

const gchar* GetName(AtkObject* object) {
  forms::Accessible* model = Model(object);
  ObjectTable::Told* told = ObjectTable::Get().ToldOf(model);
  if (told == nullptr) return "";
  told->name = gdi::SanitizeUtf8(model->AccessibleName());
  return told->name.c_str();
}

const gchar* GetDescription(AtkObject* object) {
  forms::Accessible* model = Model(object);
  ObjectTable::Told* told = ObjectTable::Get().ToldOf(model);
  if (told == nullptr) return "";
  told->description = gdi::SanitizeUtf8(model->AccessibleDescription());
  return told->description.c_str();
}

AtkObject* GetParent(AtkObject* object) {
  forms::Accessible* model = Model(object);
  if (model == nullptr || model->AccessibleParent() == nullptr) return nullptr;
  return ObjectTable::Get().Wrap(model->AccessibleParent());
}

gint GetChildCount(AtkObject* object) {
  forms::Accessible* model = Model(object);
  return model != nullptr ? static_cast<gint>(model->AccessibleChildren().size()) : 0;
}

AtkObject* RefChild(AtkObject* object, gint index) {
  forms::Accessible* model = Model(object);
  if (model == nullptr || index < 0) return nullptr;
  const std::vector<forms::Accessible*> children = model->AccessibleChildren();
  if (static_cast<std::size_t>(index) >= children.size()) return nullptr;
  return ATK_OBJECT(
      g_object_ref(ObjectTable::Get().Wrap(children[static_cast<std::size_t>(index)])));
}

gint GetIndexInParent(AtkObject* object) {
  forms::Accessible* model = Model(object);
  if (model == nullptr || model->AccessibleParent() == nullptr) return -1;
  const std::vector<forms::Accessible*> siblings = model->AccessibleParent()->AccessibleChildren();
  const auto it = std::find(siblings.begin(), siblings.end(), model);
  return it == siblings.end() ? -1 : static_cast<gint>(it - siblings.begin());
}

AtkRole GetRole(AtkObject* object) {
  forms::Accessible* model = Model(object);
  return model != nullptr ? RoleOf(model->Role()) : ATK_ROLE_INVALID;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  forms::Accessible* model = Model(object);
  if (model == nullptr) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
  } else {
    AddStates(set, model->AccessibleStates());
  }
  return set;
}

AtkRelationSet* RefRelationSet(AtkObject* object) {
  AtkRelationSet* set = atk_relation_set_new();
  forms::Accessible* model = Model(object);
  if (model == nullptr) return set;
  const auto relate = [&](forms::Accessible* target, AtkRelationType type) {
    if (target != nullptr) {
      atk_relation_set_add_relation_by_type(set, type, ObjectTable::Get().Wrap(target));
    }
  };
  relate(model->LabelledBy(), ATK_RELATION_LABELLED_BY);
  relate(model->LabelFor(), ATK_RELATION_LABEL_FOR);
  return set;
}

// ----- AtkComponent -----

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  forms::Accessible* model = Model(ATK_OBJECT(component));
  const gdi::RECT r = model != nullptr ? ExtentsOf(*model, coords) : gdi::RECT{0, 0, 0, 0};
  *x = r.left;
  *y = r.top;
  *width = r.right - r.left;
  *height = r.bottom - r.top;
}

AtkObject* RefAccessibleAtPoint(AtkComponent* component, gint x, gint y, AtkCoordType coords) {
  forms::Accessible* model = Model(ATK_OBJECT(component));
  if (model == nullptr) return nullptr;
  for (forms::Accessible* child : model->AccessibleChildren()) {
    const gdi::RECT r = ExtentsOf(*child, coords);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
      return ATK_OBJECT(g_object_ref(ObjectTable::Get().Wrap(child)));
    }
  }
  return nullptr;
}

gboolean GrabFocus(AtkComponent* component) {
  forms::Accessible* model = Model(ATK_OBJECT(component));
  return model != nullptr && model->GrabAccessibleFocus();
}

AtkLayer GetLayer(AtkComponent* component) {
  forms::Accessible* model = Model(ATK_OBJECT(component));
  return model != nullptr && model->TopLevel() == model ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

// ----- AtkAction -----

gboolean DoAction(AtkAction* action, gint index) {
  forms::Accessible* model = Model(ATK_OBJECT(action));
  return model != nullptr && index >= 0 &&
         model->DoAccessibleAction(static_cast<std::size_t>(index));
}

gint GetActionCount(AtkAction* action) {
  forms::Accessible* model = Model(ATK_OBJECT(action));
  return model != nullptr ? static_cast<gint>(model->AccessibleActions().size()) : 0;
}

// ATK keeps the returned strings ours: interned, they live as long as the process.
const gchar* ActionText(AtkAction* action, gint index, bool keyBinding) {
  forms::Accessible* model = Model(ATK_OBJECT(action));
  if (model == nullptr || index < 0) return nullptr;
  const std::vector<forms::AccessibleAction> actions = model->AccessibleActions();
  if (static_cast<std::size_t>(index) >= actions.size()) return nullptr;
  const forms::AccessibleAction& a = actions[static_cast<std::size_t>(index)];
  return g_intern_string((keyBinding ? a.keyBinding : a.name).c_str());
}

const gchar* GetActionName(AtkAction* action, gint index) {
  return ActionText(action, index, false);
}

const gchar* GetKeyBinding(AtkAction* action, gint index) {
  return ActionText(action, index, true);
}

const gchar* GetActionDescription(AtkAction*, gint) {
  return "";
}

// ----- the types -----

void ClassInit(gpointer klass, gpointer) {
  AtkObjectClass* c = ATK_OBJECT_CLASS(klass);
  c->get_name = GetName;
  c->get_description = GetDescription;
  c->get_parent = GetParent;
  c->get_n_children = GetChildCount;
  c->ref_child = RefChild;
  c->get_index_in_parent = GetIndexInParent;
  c->get_role = GetRole;
  c->ref_state_set = RefStateSet;
  c->ref_relation_set = RefRelationSet;
}

void ComponentInit(gpointer iface, gpointer) {
  auto* c = static_cast<AtkComponentIface*>(iface);
  c->get_extents = GetExtents;
  c->ref_accessible_at_point = RefAccessibleAtPoint;
  c->grab_focus = GrabFocus;
  c->get_layer = GetLayer;
}

void ActionInit(gpointer iface, gpointer) {
  auto* a = static_cast<AtkActionIface*>(iface);
  a->do_action = DoAction;
  a->get_n_actions = GetActionCount;
  a->get_name = GetActionName;
  a->get_localized_name = GetActionName;
  a->get_keybinding = GetKeyBinding;
  a->get_description = GetActionDescription;
}

void WindowInit(gpointer, gpointer) {}

void TextInit(gpointer iface, gpointer) {
  InitTextInterface(static_cast<AtkTextIface*>(iface));
}

void EditableTextInit(gpointer iface, gpointer) {
  InitEditableTextInterface(static_cast<AtkEditableTextIface*>(iface));
}

void AddInterface(GType type, GType iface, GInterfaceInitFunc init) {
  const GInterfaceInfo info{init, nullptr, nullptr};
  g_type_add_interface_static(type, iface, &info);
}

GType ObjectType() {
  static const GType type = [] {
    GTypeInfo info{};
    info.class_size = sizeof(VemoObjectClass);
    info.class_init = ClassInit;
    info.instance_size = sizeof(VemoObject);
    const GType t = g_type_register_static(ATK_TYPE_OBJECT, "VemoAccessible", &info, GTypeFlags{});
    AddInterface(t, ATK_TYPE_COMPONENT, ComponentInit);
    return t;
  }();
  return type;
}

// A kind of object: the base type with more interfaces.
GType Subtype(const char* name,
              std::initializer_list<std::pair<GType, GInterfaceInitFunc>> ifaces) {
  GTypeInfo info{};
  info.class_size = sizeof(VemoObjectClass);
  info.instance_size = sizeof(VemoObject);
  const GType t = g_type_register_static(ObjectType(), name, &info, GTypeFlags{});
  for (const auto& [iface, init] : ifaces) AddInterface(t, iface, init);
  return t;
}

struct Types {
  GType window = Subtype("VemoAccessibleWindow", {{ATK_TYPE_WINDOW, WindowInit}});
  GType action = Subtype("VemoAccessibleAction", {{ATK_TYPE_ACTION, ActionInit}});
  GType text = Subtype("VemoAccessibleText",
                       {{ATK_TYPE_TEXT, TextInit}, {ATK_TYPE_EDITABLE_TEXT, EditableTextInit}});
};

const Types& TheTypes() {
  static const Types types;
  return types;
}

GType TypeFor(forms::Accessible& model) {
  const Types& types = TheTypes();
  if (model.TextInterface() != nullptr) return types.text;
  if (model.TopLevel() == &model && model.Role() != forms::AccessibleRole::Application) {
    return types.window;
  }
  if (!model.AccessibleActions().empty()) return types.action;
  return ObjectType();
}

// Our state bits and ATK's; enabled is both enabled and sensitive, as readers expect.
struct StateMap {
  std::uint32_t bit;
  AtkStateType atk;
};
constexpr StateMap kStates[] = {
    {forms::kStateEnabled, ATK_STATE_ENABLED},     {forms::kStateEnabled, ATK_STATE_SENSITIVE},
    {forms::kStateFocusable, ATK_STATE_FOCUSABLE}, {forms::kStateFocused, ATK_STATE_FOCUSED},
    {forms::kStateEditable, ATK_STATE_EDITABLE},   {forms::kStatePressed, ATK_STATE_PRESSED},
    {forms::kStateCheckable, ATK_STATE_CHECKABLE}, {forms::kStateChecked, ATK_STATE_CHECKED},
    {forms::kStateDefault, ATK_STATE_DEFAULT},     {forms::kStateVisible, ATK_STATE_VISIBLE},
    {forms::kStateShowing, ATK_STATE_SHOWING},     {forms::kStateActive, ATK_STATE_ACTIVE},
    {forms::kStateModal, ATK_STATE_MODAL},         {forms::kStateSingleLine, ATK_STATE_SINGLE_LINE},
    {forms::kStateSelected, ATK_STATE_SELECTED},
};

}  // namespace

void RegisterTypes() {
  // Each class made once: the interfaces' signals, which the bridge looks up by name when it
  // starts, exist from then on.
  const Types& types = TheTypes();
  for (GType type : {ObjectType(), types.window, types.action, types.text}) {
    g_type_class_unref(g_type_class_ref(type));
  }
}

ObjectTable& ObjectTable::Get() {
  static ObjectTable* table = new ObjectTable();
  return *table;
}

AtkObject* ObjectTable::Wrap(forms::Accessible* model) {
  Entry& entry = entries_[model];
  if (entry.object == nullptr) {
    auto* object = static_cast<VemoObject*>(g_object_new(TypeFor(*model), nullptr));
    object->model = model;
    entry.object = ATK_OBJECT(object);
    entry.told.states = model->AccessibleStates();
    const std::string id = model->AccessibleId();
    if (!id.empty()) atk_object_set_accessible_id(entry.object, id.c_str());
  }
  return entry.object;
}

AtkObject* ObjectTable::Find(forms::Accessible* model) const {
  const auto it = entries_.find(model);
  return it == entries_.end() ? nullptr : it->second.object;
}

forms::Accessible* ObjectTable::ModelOf(AtkObject* object) {
  if (object == nullptr || !G_TYPE_CHECK_INSTANCE_TYPE(object, ObjectType())) return nullptr;
  return reinterpret_cast<VemoObject*>(object)->model;
}

void ObjectTable::Forget(forms::Accessible* model) {
  const auto it = entries_.find(model);
  if (it == entries_.end()) return;
  AtkObject* object = it->second.object;
  entries_.erase(it);
  reinterpret_cast<VemoObject*>(object)->model = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  g_object_unref(object);
}

ObjectTable::Told* ObjectTable::ToldOf(forms::Accessible* model) {
  if (model == nullptr) return nullptr;
  Wrap(model);
  return &entries_[model].told;
}

void AddStates(AtkStateSet* set, std::uint32_t states) {
  for (const StateMap& s : kStates) {
    if ((states & s.bit) != 0) atk_state_set_add_state(set, s.atk);
  }
}

void NotifyStates(AtkObject* object, std::uint32_t before, std::uint32_t after) {
  for (const StateMap& s : kStates) {
    if (((before ^ after) & s.bit) != 0) {
      atk_object_notify_state_change(object, s.atk, (after & s.bit) != 0);
    }
  }
}

gdi::RECT ExtentsOf(const forms::Accessible& model, AtkCoordType coords) {
  const int scale = forms::Application::Get().Scale();
  gdi::RECT r = model.AccessibleBounds();
  r = {r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
  gdi::POINT origin{0, 0};
  if (coords == ATK_XY_SCREEN) {
    // Where the window system has the top-level window; on Wayland nobody knows, and the
    // window's own coordinates are all there is.
    const auto* form = dynamic_cast<const forms::Form*>(model.TopLevel());
    forms::Display* display = forms::Application::Get().GetDisplay();
    if (form != nullptr && display != nullptr) {
      origin = display->DeviceOrigin(form->hWnd().value).value_or(gdi::POINT{0, 0});
    }
  } else if (coords == ATK_XY_PARENT && model.AccessibleParent() != nullptr &&
             model.AccessibleParent()->TopLevel() == model.TopLevel() &&
             model.TopLevel() != &model) {
    const gdi::RECT p = model.AccessibleParent()->AccessibleBounds();
    origin = {-p.left * scale, -p.top * scale};
  }
  return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

}  // namespace a11y
