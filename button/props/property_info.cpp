#include "button/props/property_info.h"

#include <array>

namespace vemo {

namespace {

constexpr std::string_view kAppearance = ";Appearance";
constexpr std::string_view kBehavior = ";Behavior";
constexpr std::string_view kFont = ";Font";
constexpr std::string_view kPosition = ";Position";
constexpr std::string_view kText = ";Text";

constexpr std::array<MemberInfo, 32> kMembers = {{
    {"BackColor", Access::ReadWrite, kAppearance, -501, "BCOL", "theCol"},
    {"BackOver", Access::ReadWrite, kAppearance, 1, "BCOLO", "theCol"},
    {"ForeColor", Access::ReadWrite, kAppearance, -513, "FCOL", "theCol"},
    {"ForeOver", Access::ReadWrite, kAppearance, 2, "FCOLO", "theCol"},
    {"MaskColor", Access::ReadWrite, kAppearance, 3, "MCOL", "theCol"},
    {"ButtonType", Access::ReadWrite, kAppearance, 4, "BTYPE", "NewValue"},
    {"Caption", Access::ReadWrite, kText, 0, "TX", "NewValue"},
    {"Enabled", Access::ReadWrite, kBehavior, -514, "ENAB", "NewValue"},
    {"Font", Access::ReadReplace, kFont, -512, "FONT", "NewFont"},
    {"FontBold", Access::ReadWrite, "", 5, "", "NewValue"},
    {"FontItalic", Access::ReadWrite, "", 6, "", "NewValue"},
    {"FontUnderline", Access::ReadWrite, "", 7, "", "NewValue"},
    {"FontSize", Access::ReadWrite, "", 8, "", "NewValue"},
    {"FontName", Access::ReadWrite, "", 9, "", "NewValue"},
    {"ColorScheme", Access::ReadWrite, kAppearance, 10, "COLTYPE", "NewValue"},
    {"ShowFocusRect", Access::ReadWrite, kAppearance, 11, "FOCUSR", "NewValue"},
    {"MousePointer", Access::ReadWrite, kAppearance, 12, "MPTR", "newPointer"},
    {"MouseIcon", Access::ReadReplace, kAppearance, 13, "MICON", "newIcon"},
    {"hWnd", Access::ReadOnly, "", -515, "", ""},
    {"SoftBevel", Access::ReadWrite, kAppearance, 14, "SOFT", "NewValue"},
    {"PictureNormal", Access::ReadReplace, kAppearance, 15, "PICN", "newPic"},
    {"PictureOver", Access::ReadReplace, kAppearance, 16, "PICO", "newPic"},
    {"PicturePosition", Access::ReadWrite, kPosition, 17, "PICPOS", "newPicPos"},
    {"UseMaskColor", Access::ReadWrite, kAppearance, 18, "UMCOL", "NewValue"},
    {"UseGreyscale", Access::ReadWrite, kAppearance, 19, "NGREY", "NewValue"},
    {"SpecialEffect", Access::ReadWrite, kAppearance, 20, "FX", "NewValue"},
    {"CheckBoxBehaviour", Access::ReadWrite, "", 21, "CHECK", "NewValue"},
    {"Value", Access::ReadWrite, "", 22, "VALUE", "NewValue"},
    {"Version", Access::ReadOnly, "", 23, "", ""},
    {"DisableRefresh", Access::Method, "", 24, "", ""},
    {"Refresh", Access::Method, "", 25, "", ""},
    {"ImageIndex", Access::ReadWrite, "", 26, "ImageIndex", "New_ImageIndex"},
}};

constexpr std::array<std::string_view, 9> kEvents = {
    "Click",   "MouseDown", "MouseMove", "MouseUp",  "KeyPress",
    "KeyDown", "KeyUp",     "MouseOver", "MOUSEOUT",
};

constexpr std::array<std::string_view, 3> kPages = {"IconIndex", "StandardFont", "StandardColor"};

}  // namespace

std::span<const MemberInfo> ButtonMembers() {
  return kMembers;
}
std::span<const std::string_view> ButtonEvents() {
  return kEvents;
}
std::span<const std::string_view> ButtonPropertyPages() {
  return kPages;
}

}  // namespace vemo
