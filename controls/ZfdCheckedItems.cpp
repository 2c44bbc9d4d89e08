/*
 * Converts the checks of a list to and from bit masks, id lists, captions and byte sets. The mask
 * functions for 32 and 64 bits share two templates, which use PickItemBit and PickBitItem to map
 * between item positions and bits. The other functions use the number kept in an item's object
 * slot as its id, or the item's text.
 */
#include "controls/ZfdCheckedItems.h"

#include "core/DataDef.h"
#include "platform/ui/StdCtrls.h"

namespace {

qint64 ItemId(const TCheckListBox* list, int i) { return qint64(reinterpret_cast<intptr_t>(list->Items()->Objects(i))); }

template <class Bits>
Bits CheckedToBits(const TDDField* fd, const TCheckListBox* list, int width) {
  Bits bits = 0;
  for (int i = 0; i < list->Count(); ++i) {
    if (!list->Checked(i)) continue;
    const int bit = PickItemBit(fd, i);
    // The range test drops headers, which give -1, and prevents a shift as wide as the type or
    // wider, which C++ leaves undefined. With the values 0, 2, 5 and the first and last items
    // checked, the result is 1 + 32 = 33.
    if (bit >= 0 && bit < width) bits |= Bits(1) << bit;
  }
  return bits;
}

template <class Bits>
void BitsToChecked(const TDDField* fd, TCheckListBox* list, Bits bits, int width) {
  // Old checks are cleared first, since the loop below only sets them.
  for (int i = 0; i < list->Count(); ++i) list->SetChecked(i, false);
  for (int bit = 0; bit < width; ++bit) {
    if (!(bits & (Bits(1) << bit))) continue;
    const int item = PickBitItem(fd, bit);
    if (item >= 0 && item < list->Count()) list->SetChecked(item, true);
  }
}

}  // namespace

// Without a value list, position and bit are the same number. With one, -1 means that the item has
// no bit: it lies past the list's end or its entry is not a number.
int PickItemBit(const TDDField* fd, int i) {
  if (!fd || fd->ValueList()->Count() == 0) return i;
  if (i < 0 || i >= fd->ValueList()->Count()) return -1;
  bool ok = false;
  const int bit = fd->ValueList()->Strings(i).trimmed().toInt(&ok);
  return ok ? bit : -1;
}

// The reverse lookup gives an item position, or -1 when no entry names the bit; for the values 0,
// 2, 5, bit 5 gives item 2.
int PickBitItem(const TDDField* fd, int bit) {
  if (!fd || fd->ValueList()->Count() == 0) return bit;
  return fd->ValueList()->IndexOf(QString::number(bit));
}

quint32 CheckedItemsToBits(const TDDField* fd, const TCheckListBox* list) {
  return CheckedToBits<quint32>(fd, list, 32);
}

void BitsToCheckedItems(const TDDField* fd, TCheckListBox* list, quint32 bits) { BitsToChecked(fd, list, bits, 32); }

quint64 CheckedItemsToBits64(const TDDField* fd, const TCheckListBox* list) {
  return CheckedToBits<quint64>(fd, list, 64);
}

void Bits64ToCheckedItems(const TDDField* fd, TCheckListBox* list, quint64 bits) { BitsToChecked(fd, list, bits, 64); }

void CheckedIdsToText(const TCheckListBox* list, QString& text) {
  QStringList ids;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Checked(i)) ids << QString::number(ItemId(list, i));
  text = ids.join(QLatin1Char(','));
}

void CheckedCaptionsToText(const TCheckListBox* list, QString& text) {
  QStringList captions;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Checked(i)) captions << list->Items()->Strings(i);
  text = captions.join(QStringLiteral(" + "));
}

void TextToCheckedIds(const QString& text, TCheckListBox* list) {
  for (int i = 0; i < list->Count(); ++i) list->SetChecked(i, false);
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const qint64 id = part.trimmed().toLongLong(&ok);
    // Parts that are not numbers are skipped, so an empty text simply leaves the list unchecked.
    if (!ok) continue;
    for (int i = 0; i < list->Count(); ++i)
      if (ItemId(list, i) == id) list->SetChecked(i, true);
  }
}

void CheckedIdsToByteSet(const TCheckListBox* list, std::bitset<256>& ids) {
  ids.reset();
  for (int i = 0; i < list->Count(); ++i) {
    const qint64 id = ItemId(list, i);
    // An id outside 0 to 255 has no place in the set and is left out.
    if (list->Checked(i) && id >= 0 && id <= 255) ids.set(size_t(id));
  }
}

void ByteSetToCheckedIds(const std::bitset<256>& ids, TCheckListBox* list) {
  for (int i = 0; i < list->Count(); ++i) {
    const qint64 id = ItemId(list, i);
    // The range is tested first because bitset::test throws for a position outside the set. Items
    // with other ids end up unchecked.
    list->SetChecked(i, id >= 0 && id <= 255 && ids.test(size_t(id)));
  }
}
