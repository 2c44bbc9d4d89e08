// Choice controls over pick lists, the bit-set and id-list operations, the
// grid footer and the cell text placement.
#include "controls/ZfdCheckedItems.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdFooter.h"

#include "ZfdFixture.h"

#include <QPainter>
#include <functional>
#include "controls/OrvaFormatter.h"
#include "platform/ui/ExtCtrls.h"

using namespace zfdtest;

// The items show captions while the field stores numbers. GetText gives the caption and
// GetComboText the stored value behind it.
TEST(ZfdDBComboBox, MapsCaptionsToStoredValues) {
  Data d;
  Form f(&d.ds);
  auto* c = f.Add<TZfdDBComboBox>();
  c->SetDefFieldDef(d.def->FindField("Kind"));
  c->BindData(f.src, "Kind");
  EXPECT_EQ(c->Items()->ToStringList(), QStringList({"نقد", "چك"}));
  EXPECT_QEQ(c->GetText(), "چك");  // stored 2
  EXPECT_QEQ(c->GetComboText(), "2");
  d.ds.Edit();
  c->SetItemIndex(0);
  // Setting the index from code is followed by an explicit modified mark, as a user's edit would
  // leave it; UpdateRecord then writes the value of item 0, which is 1, to the field.
  c->DataLink()->SetModified();
  c->DataLink()->UpdateRecord();
  EXPECT_EQ(d.kind->AsInteger(), 1);
  // A value that no item has shows as it is.
  d.kind->SetAsInteger(9);
  EXPECT_QEQ(c->GetText(), "9");
  // Cancelling brings back the stored 2, which the last caption check depends on.
  d.ds.Cancel();
  c->SetChoicesOnly();
  EXPECT_EQ(c->Style(), csDropDownList);
  EXPECT_QEQ(c->GetText(), "چك");
}

TEST(ZfdDBComboBox, ItemsFollowTheRecord) {
  Data d;
  // A second record is needed so that Next has somewhere to go; First then returns to the record
  // the first check expects.
  d.ds.AppendRecord({1, 1, "ب", 1, 1, 45000.0, "1", 1, false});
  d.ds.First();
  TDDField* kind = d.def->FindField("Kind");
  // The handler adds to the list it is given, behind the two fixed captions, so its line lands at
  // index 2.
  kind->OnGetPickList = [](TObject*, TDataSet* ds, TStrings* list) {
    list->Add(QStringLiteral("سطر %1").arg(ds->RecNo()));
  };
  Form f(&d.ds);
  auto* c = f.Add<TZfdDBComboBox>();
  c->SetDefFieldDef(kind);
  c->BindData(f.src, "Kind");
  EXPECT_QEQ(c->Items()->Strings(2), "سطر 1");
  d.ds.Next();
  // Index 2 now holds the text of record 2, so the list was rebuilt for the new record. Had the
  // handler's line merely been added again, record 1 would still be at this place.
  EXPECT_QEQ(c->Items()->Strings(2), "سطر 2");
  kind->OnGetPickList.Clear();
}

TEST(ZfdDBListBox, SelectsByValueOrCaptionAndWritesValues) {
  Data d;
  Form f(&d.ds);
  auto* l = f.Add<TZfdDBListBox>();
  l->SetDefFieldDef(d.def->FindField("Kind"));
  l->BindData(f.src, "Kind");
  // The stored 2 belongs to the second item, hence index 1.
  EXPECT_EQ(l->ItemIndex(), 1);
  TDDField* name = d.def->FindField("Name");
  // One caption per line and no value list, so from here on the captions themselves are compared
  // with the field and written to it.
  name->PickList()->SetText("الف\nب");
  l->SetDefFieldDef(name);
  l->SetDataField("Name");
  EXPECT_EQ(l->ItemIndex(), 0);  // no values: the caption itself
  d.ds.Edit();
  l->SetItemIndex(1);
  l->DataLink()->SetModified();
  l->DataLink()->UpdateRecord();
  EXPECT_QEQ(d.name->AsString(), "ب");
  d.ds.Cancel();
}

TEST(ZfdDBRadioGroup, BooleanCaptions) {
  Data d;
  Form f(&d.ds);
  auto* r = f.Add<TZfdDBRadioGroup>(10, 10, 200, 80);
  EXPECT_QEQ(r->Caption(), QString::fromUtf16(SZfdNotAssigned));
  r->SetDefFieldDef(d.def->FindField("Active"));
  r->BindData(f.src, "Active");
  EXPECT_EQ(r->Items()->ToStringList(), QStringList({"بله", "خير"}));
  // The two captions come from the Boolean field's definition, yes before no, without any stored
  // values to go with them.
  EXPECT_EQ(r->Values()->Count(), 0);
}

TEST(ZfdCheckedItems, BitSetsAndIds) {
  Form f;
  auto* list = f.Add<TCheckListBox>();
  // The object slots carry plain numbers, 1, 11 and 21, cast to pointers. They serve as ids and
  // point to no object, so they must not be dereferenced or freed.
  for (int i = 0; i < 3; ++i) list->Items()->AddObject(QStringLiteral("c%1").arg(i), reinterpret_cast<TObject*>(intptr_t(10 * i + 1)));
  auto* def = Create<TDataSetDef>(nullptr);
  TDDField* fd = def->Fields()->Add();
  fd->PickList()->SetText("c0\nc1\nc2");
  QString text;
  BitSetToPickText(fd, text, 0b101);
  // Bits 0 and 2 of 0b101 are set, so the first and third captions are joined.
  EXPECT_QEQ(text, "c0 + c2");
  // Without values item i is bit i; with values item i is bit ValueList[i].
  BitsToCheckedItems(fd, list, 0b110);
  EXPECT_EQ(CheckedItemsToBits(fd, list), 0b110u);
  // The items now stand for bit 5, no bit at all, and bit 40.
  fd->ValueList()->SetText("5\nx\n40");
  BitsToCheckedItems(fd, list, 1u << 5);
  EXPECT_TRUE(list->Checked(0));
  EXPECT_FALSE(list->Checked(1));
  list->SetChecked(1, true);  // "x" is no bit
  list->SetChecked(2, true);  // bit 40 fits only 64 bits
  // Bit 40 is left out of the 32-bit result and does not wrap round to bit 8.
  EXPECT_EQ(CheckedItemsToBits(fd, list), 1u << 5);
  EXPECT_EQ(CheckedItemsToBits64(fd, list), (quint64(1) << 5) | (quint64(1) << 40));
  CheckedIdsToText(list, text);
  // All three items are checked by now: the first from bit 5, the other two by hand. The id
  // functions read the object slots and ignore the value list.
  EXPECT_QEQ(text, "1,11,21");
  CheckedCaptionsToText(list, text);
  EXPECT_QEQ(text, "c0 + c1 + c2");
  // The text replaces the earlier checks. The blank after the comma does no harm, while "zz" is no
  // number and 99 belongs to no item, so 21 alone takes effect.
  TextToCheckedIds("21, zz, 99", list);
  EXPECT_FALSE(list->Checked(0));
  EXPECT_TRUE(list->Checked(2));
  // The set has room for ids 0 to 255; the list's ids 1, 11 and 21 fit.
  std::bitset<256> ids;
  CheckedIdsToByteSet(list, ids);
  EXPECT_EQ(ids.count(), 1u);
  EXPECT_TRUE(ids.test(21));
  ids.set(1);
  ByteSetToCheckedIds(ids, list);
  EXPECT_TRUE(list->Checked(0));
  def->Free();
}

TEST(ZfdFooter, ScalesItsHeightKeepingTheFrame) {
  Form f;
  auto* grid = f.Add<TPanel>();
  auto* footer = Create<TZfdFooter>(grid);
  // The grid is the owner, but the footer is placed on the grid's parent and so sits beside the
  // grid, not inside it.
  EXPECT_EQ(footer->Parent(), f.form);
  EXPECT_EQ(footer->Height(), 26);
  footer->ChangeScale(120, 96);
  // Scaling the whole 26 by 120 / 96 would give 32.5. The result is smaller because the frame's
  // share of the height is not scaled.
  EXPECT_EQ(footer->Height(), 31);
  footer->SetExists(false);
  // Switching the footer off takes away its parent but keeps the object, so switching it on again
  // can put the same footer back.
  EXPECT_EQ(footer->Parent(), nullptr);
  footer->SetExists(true);
  EXPECT_EQ(footer->Parent(), f.form);
}

TEST(DrawGridCellText, PlacesByBothDirections) {
  const QRect r(10, 0, 100, 20);  // right edge 110
  struct Case {
    bool rtl, canvasRtl;
    TAlignment a;
    int x;
    bool reading;
  };
  // With margin 2 and text width 30, left gives 10 + 2 = 12 and centre 10 + (100 - 30) / 2 = 45. A
  // right-to-left cell on a left-to-right canvas swaps the sides, so right gives 12. On a
  // right-to-left canvas a left-aligned cell starts from the other edge: 110 - 2 = 108. The
  // reading flag follows the cell's direction, not the canvas's.
  const Case cases[] = {
      {false, false, taLeftJustify, 12, false},  {false, false, taRightJustify, 77, false},
      {false, false, taCenter, 45, false},       {true, true, taRightJustify, 77, true},
      {true, false, taRightJustify, 12, true},   {false, true, taLeftJustify, 108, false},
  };
  for (const Case& c : cases) {
    const TGridCellTextPlace p = PlaceGridCellText(r, 2, c.rtl, c.canvasRtl, c.a, 30);
    EXPECT_EQ(p.X, c.x) << c.rtl << c.canvasRtl << c.a;
    EXPECT_EQ(p.RightToLeftReading, c.reading);
  }
  QImage img(120, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter painter(&img);
  // The painter starts out in the opposite direction to the cell, so a direction left behind by
  // the drawing would show in the check below.
  painter.setLayoutDirection(Qt::RightToLeft);
  DrawGridCellText(painter, r, 2, false, taLeftJustify, "abc", 2);
  EXPECT_EQ(painter.layoutDirection(), Qt::RightToLeft);
}

namespace {
// Where the pixels of one colour lie in a picture of the control.
QRect PixelsOf(const QImage& img, const std::function<bool(QColor)>& match) {
  // Starts empty and stays so without a match; the callers use isEmpty() to ask whether a colour
  // occurs at all.
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (match(img.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}
// The wide margins accept strong red and leave out pale blends with the background, such as 255,
// 128, 128 on a glyph's edge.
bool Reddish(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
}  // namespace

TEST(ZfdDBLookupComboBox, PaintsItsFieldDescAtDesignTime) {
  Data d;
  Form f(&d.ds);
  auto* lookup = f.Add<TZfdDBLookupComboBox>(100, 50, 200, 24);
  auto* list = Create<TDataSource>(f.form);
  list->SetDataSet(&d.ds);
  lookup->SetListSource(list);
  lookup->SetFieldDesc("Goods");
  // Red marks the caption's pixels, so they can be found without knowing the glyphs.
  lookup->Font()->SetColor(clRed);
  lookup->SetDesigning(true);
  const int half = lookup->Width() / 2;
  struct Case {
    bool rtl, focused;
  };
  const Case cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rtl) + std::to_string(c.focused));
    lookup->SetBiDiMode(c.rtl ? bdRightToLeft : bdLeftToRight);
    if (c.focused)
      lookup->SetFocus();
    else
      f.other->SetFocus();
    // Lets the focus change take effect before the picture is taken; the check after it stops the
    // test if the focus did not move.
    ProcessMessages();
    ASSERT_EQ(lookup->Focused(), c.focused);
    list->SetDataSet(&d.ds);
    const QImage active = lookup->grab().toImage();
    // The caption starts on the box's leading side, in the highlight colours
    // while the box has the focus. (The button's arrow has the font's colour
    // too: the edges are left out.)
    const QImage middle = active.copy(25, 0, active.width() - 50, active.height());
    const QColor highlight = lookup->palette().color(QPalette::Highlight);
    const QRect marked = PixelsOf(middle, [&](QColor px) { return px == highlight; });
    // Focused text is not red, so it is found as whatever differs from the highlight inside the
    // marked area. The result then counts from that area's left edge, which is why marked.left()
    // is added back below.
    const QRect text = c.focused ? PixelsOf(middle.copy(marked), [&](QColor px) { return px != highlight; })
                                 : PixelsOf(middle, Reddish);
    EXPECT_EQ(marked.isEmpty(), !c.focused);
    EXPECT_EQ(PixelsOf(middle, Reddish).isEmpty(), c.focused);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.center().x() + (c.focused ? marked.left() : 0) > middle.width() / 2, c.rtl);
    // Without an open list the button is drawn inactive: the pictures
    // differ on the button's side only.
    list->SetDataSet(nullptr);
    const QImage inactive = lookup->grab().toImage();
    list->SetDataSet(&d.ds);
    QRect diff;
    for (int y = 0; y < active.height(); ++y)
      for (int x = 0; x < active.width(); ++x)
        if (active.pixel(x, y) != inactive.pixel(x, y)) diff |= QRect(x, y, 1, 1);
    // This must stop the test: an empty QRect has right() at -1, which would pass the
    // right-to-left check without any button having been found.
    ASSERT_FALSE(diff.isEmpty());
    EXPECT_EQ(diff.right() < half, c.rtl);
    EXPECT_EQ(diff.left() > half, !c.rtl);
  }
  // At run time the box shows its value, not the caption.
  lookup->SetDesigning(false);
  // The focus has to leave the box first. A focused caption is painted without red, so the last
  // check would pass even if the caption were still shown.
  f.other->SetFocus();
  ProcessMessages();
  EXPECT_TRUE(PixelsOf(lookup->grab().toImage(), Reddish).isEmpty());
}
