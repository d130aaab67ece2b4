// The persisted property set: 24 keys the host keeps with its form.
#include <fmt/format.h>

#include "button/vemo_xp_button.h"
#include "platform/forms/error.h"

namespace vemo {

void VemoXPButton::OnReadProperties(const forms::PropertyBag& bag) {
  // Straight into the fields: none of the write logic runs. A key that fails ends the load
  // there, keeping what was read before, with the control and the key named.
  const char* key = "";
  const auto at = [&key](const char* k) { return key = k; };
  try {
    s_.buttonType = bag.ReadInt32(at("BTYPE"), 2);
    s_.caption = bag.ReadString(at("TX"), "");
    s_.enabled = bag.ReadBool(at("ENAB"), true);
    SetSurfaceFont(bag.ReadFont(at("FONT"), SurfaceFont()));
    s_.colorScheme = bag.ReadInt32(at("COLTYPE"), 1);
    s_.showFocusRect = bag.ReadBool(at("FOCUSR"), true);
    // Defaults from the system as it is now, as plain RGB; the hover colours default to the
    // colours just loaded.
    s_.backColor = bag.ReadColor(at("BCOL"), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    s_.backOver = bag.ReadColor(at("BCOLO"), s_.backColor);
    s_.foreColor = bag.ReadColor(at("FCOL"), gdi::GetSysColor(gdi::COLOR_BTNTEXT));
    s_.foreOver = bag.ReadColor(at("FCOLO"), s_.foreColor);
    s_.maskColor = bag.ReadColor(at("MCOL"), 0xC0C0C0);
    SetSurfaceMousePointer(bag.ReadInt16(at("MPTR"), 0));
    SetSurfaceMouseIcon(bag.ReadPicture(at("MICON"), nullptr));
    s_.pictureNormal = bag.ReadPicture(at("PICN"), nullptr);
    s_.pictureOver = bag.ReadPicture(at("PICH"), nullptr);
    s_.useMaskColor = bag.ReadBool(at("UMCOL"), true);
    s_.softBevel = bag.ReadBool(at("SOFT"), false);
    s_.picturePosition = bag.ReadInt32(at("PICPOS"), 0);
    s_.useGreyscale = bag.ReadBool(at("NGREY"), false);
    s_.specialEffect = bag.ReadInt32(at("FX"), 0);
    s_.checkBoxBehaviour = bag.ReadBool(at("CHECK"), false);
    s_.value = bag.ReadBool(at("VALUE"), false);

    SetSurfaceEnabled(s_.enabled);
    CalcPictureSize();
    CalcRects();
    SetAccessKeys();
    // The index alone: the picture itself came back under "PICN".
    s_.imageIndex = bag.ReadInt16(at("ImageIndex"), 0);
  } catch (const forms::RuntimeError& error) {
    throw forms::RuntimeError(error.Number(),
                              fmt::format("{}, property \"{}\"", Ambient().displayName, key));
  }
}

void VemoXPButton::OnWriteProperties(forms::PropertyBag& bag) {
  bag.WriteInt32("BTYPE", s_.buttonType);
  bag.WriteString("TX", s_.caption);
  bag.WriteBool("ENAB", s_.enabled);
  bag.WriteFont("FONT", SurfaceFont());
  bag.WriteInt32("COLTYPE", s_.colorScheme);
  bag.WriteBool("FOCUSR", s_.showFocusRect);
  bag.WriteColor("BCOL", s_.backColor);
  bag.WriteColor("BCOLO", s_.backOver);
  bag.WriteColor("FCOL", s_.foreColor);
  bag.WriteColor("FCOLO", s_.foreOver);
  bag.WriteColor("MCOL", s_.maskColor);
  bag.WriteInt16("MPTR", SurfaceMousePointer());
  bag.WritePicture("MICON", SurfaceMouseIcon());
  bag.WritePicture("PICN", s_.pictureNormal);
  bag.WritePicture("PICH", s_.pictureOver);
  bag.WriteBool("UMCOL", s_.useMaskColor);
  bag.WriteBool("SOFT", s_.softBevel);
  bag.WriteInt32("PICPOS", s_.picturePosition);
  bag.WriteBool("NGREY", s_.useGreyscale);
  bag.WriteInt32("FX", s_.specialEffect);
  bag.WriteBool("HAND", s_.handFlag);
  bag.WriteBool("CHECK", s_.checkBoxBehaviour);
  bag.WriteBool("VALUE", s_.value);
  bag.WriteInt16("ImageIndex", s_.imageIndex, 0);
}

}  // namespace vemo
