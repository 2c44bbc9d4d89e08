/*
 * Writes the text of a default screen form, in the style of a Delphi form file, from a dataset
 * definition. GeneratedLayoutOf first picks the layout, if need be by building the screen's frame
 * and looking for controls already bound to data. GenerateScreenForm then assembles up to three
 * texts: the form, its header part and its detail part. Grids and edits both take their fields
 * from shownFields, so a field left out there is missing from both. Definitions that cannot give a
 * usable form raise an exception.
 */
#include "ui/main/ShippedFormGenerator.h"

#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/main/DefKinds.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Pixels. A row is 27 high for an edit of 21, which leaves a gap of 6 between edits.
constexpr int kRowHeight = 27, kEditHeight = 21, kFrameWidth = 640, kCheckListHeight = 90;
// Two columns of edits, the first on the right: an edit and its label.
constexpr int kColumnLeft[2] = {330, 20};
constexpr int kEditWidth = 160;
// More fields than this go into two columns.
constexpr int kOneColumnFields = 12;

// Makes a string literal for the form text: an apostrophe inside is doubled, so that it does not
// end the literal early. D'Or becomes 'D''Or'.
QString quoted(const QString& s) {
  QString out = s;
  out.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

bool isAmount(const TDDField* f) {
  return f->DataType() == dftCurrency || f->DataType() == dftBCD || f->DataType() == dftFloat;
}
bool isDate(const TDDField* f) { return f->DataType() == dftDate || f->DataType() == dftDateTime; }
bool hasPicker(const TDDField* f) { return f->GetEditStyle() == desEllipsis || f->GetEditStyle() == desEllipsisOnly; }
bool isPickList(const TDDField* f) { return f->GetEditStyle() == desPickList || f->GetEditStyle() == desPickListOnly; }

// The rules live in a function's static, so the list exists from the first call on, even if a rule
// is registered while other globals are still being initialised.
std::vector<std::function<bool(const TDDField&)>>& sfgPrintOnlyRules() {
  static std::vector<std::function<bool(const TDDField&)>> rules;
  return rules;
}

// One matching rule is enough to keep a field off the screen; with no rules registered nothing is
// held back.
bool sfgLeftToPrints(const TDDField& f) {
  for (const auto& rule : sfgPrintOnlyRules())
    if (rule(f))
      return true;
  return false;
}

// The fields a screen shows, in the definition's order.
std::vector<const TDDField*> shownFields(const TDataSetDef* dsd, bool inDialog) {
  std::vector<const TDDField*> out;
  for (int i = 0; i < dsd->Fields()->Count(); ++i) {
    const TDDField* f = dsd->Fields()->GetItem(i);
    // A field without a caption is skipped like a hidden one: an edit would stand there with an
    // empty label. The name is needed because the field's controls are bound by it.
    if (!f->Visible || f->Desc.trimmed().isEmpty() || f->FieldName.isEmpty())
      continue;
    if (f->UsageCtrl == ducNone || f->UsageCtrl == ducPrnOnly || f->Kind() == dfkAggregate || sfgLeftToPrints(*f))
      continue;
    // Binary and long text fields get neither a grid column nor an edit.
    switch (f->DataType()) {
      case dftBlob:
      case dftMemo:
      case dftBinary:
      case dftAnsiMemo: continue;
      default: break;
    }
    // A dialog edits one row: its running number is the list's.
    if (inDialog && f->Kind() == dfkOrder)
      continue;
    out.push_back(f);
  }
  return out;
}

// "AccTreeDD_DM.dsd_AccBase": how a stored part names its dataset.
QString dataSetRef(const TDataSetDef* dsd) {
  const TComponent* owner = dsd->Owner();
  // The reference is stored as text, so both halves need a name. The message gives the
  // description, since the name may be the very thing that is empty.
  if (!owner || owner->Name().isEmpty() || dsd->Name().isEmpty())
    throw Exception(
        QStringLiteral("Sys Error: the dataset definition %1 has no named definition module").arg(dsd->Desc));
  return owner->Name() + QLatin1Char('.') + dsd->Name();
}

// Width in pixels by kind of value. The amount and date tests come first and so win over the type
// switch.
int columnWidth(const TDDField* f) {
  if (isAmount(f))
    return 110;
  if (isDate(f))
    return 90;
  switch (f->DataType()) {
    case dftBoolean: return 60;
    case dftInteger:
    case dftLargeInt: return isPickList(f) ? 120 : 70;
    case dftCode: return 90;
    // Short texts, of size 1 to 20, get 100; longer ones and those with no size given get 180.
    default: return f->Size > 0 && f->Size <= 20 ? 100 : 180;
  }
}

// Builds one grid named after its dataset, with a column for each field that shownFields returns.
// `height` gives the grid's size, but with alClient the area it stands in decides in the end.
QString gridText(const TDataSetDef* dsd, int tabOrder, const QString& align, int height) {
  QString out = QStringLiteral("  object dbg_%1: TZfdDBGrid\n").arg(dsd->Name());
  out += QStringLiteral("    Left = 0\n    Top = 0\n    Width = %1\n    Height = %2\n").arg(kFrameWidth).arg(height);
  out += QStringLiteral("    Align = %1\n    DataSetDef = %2\n    TabOrder = %3\n")
             .arg(align, dataSetRef(dsd))
             .arg(tabOrder);
  out += QStringLiteral("    Columns = <");
  bool any = false;
  for (const TDDField* f : shownFields(dsd, false)) {
    out += QStringLiteral("\n      item\n");
    if (isAmount(f))
      out += QStringLiteral("        Alignment = taRightJustify\n        CommaSep = True\n");
    out += QStringLiteral("        Width = %1\n        _FieldName = %2\n      end")
               .arg(columnWidth(f))
               .arg(quoted(f->FieldName));
    any = true;
  }
  // A grid without columns would fall back on its own defaults or stay blank, so the generation
  // stops here instead.
  if (!any)
    throw Exception(QStringLiteral("Sys Error: the dataset definition %1 shows no field").arg(dsd->Name()));
  return out + QStringLiteral(">\n  end\n");
}

QString editText(const TDDField* f, const QString& ref, int index, int left, int top) {
  QString cls, name;
  // The order of the tests matters: a boolean is a check box even if it has a pick list, and a
  // pick list wins over a lookup. The prefix and the field name make the control's name, so a
  // field can appear only once in a part.
  if (f->DataType() == dftBoolean) {
    cls = QStringLiteral("TZfdDBCheckBox"), name = QStringLiteral("chk_");
  } else if (isPickList(f)) {
    cls = QStringLiteral("TZfdDBComboBox"), name = QStringLiteral("cb_");
  } else if (f->Kind() == dfkLookUp) {
    // A lookup field is chosen from its list; an edit could not set its key.
    cls = QStringLiteral("TZfdDBLookupComboBox"), name = QStringLiteral("lkc_");
  } else {
    cls = QStringLiteral("TZfdDBEdit"), name = QStringLiteral("edt_");
  }
  QString out = QStringLiteral("  object %1%2: %3\n").arg(name, f->FieldName, cls);
  // A check box is 290 wide instead of 160, because its caption stands inside the control; the
  // other controls carry theirs in a bound label.
  out += QStringLiteral("    Left = %1\n    Top = %2\n    Width = %3\n    Height = %4\n    TabOrder = %5\n")
             .arg(left)
             .arg(top)
             .arg(f->DataType() == dftBoolean ? kEditWidth + 130 : kEditWidth)
             .arg(kEditHeight)
             .arg(index);
  if (f->DataType() == dftBoolean) {
    out += QStringLiteral("    Caption = %1\n").arg(quoted(f->Desc));
  } else {
    out += QStringLiteral("    BoundLabel.Caption = %1\n    BoundLabel.Exists = True\n").arg(quoted(f->Desc));
    if (cls == QLatin1String("TZfdDBEdit")) {
      // Only the plain edit has these buttons. A date gets the calendar even when its definition
      // also asks for a picker; the thousands separators are decided separately.
      if (isDate(f))
        out += QStringLiteral("    CalenderBtn.Exists = True\n");
      else if (hasPicker(f))
        out += QStringLiteral("    EllipsisBtn.Exists = True\n");
      if (isAmount(f))
        out += QStringLiteral("    CommaSep = True\n");
    }
  }
  return out + QStringLiteral("    DataSetDef = %1\n    FieldName = %2\n  end\n").arg(ref, quoted(f->FieldName));
}

// The edits of a dataset's fields, in one column or two; the part's height.
// A field of bits (a check list) as its caption over a list of its
// choices; an edit would not take it.
QString checkListText(const TDDField* f, const QString& ref, int index, int top) {
  // The label is 17 high and the list starts 20 below its top, so a check list takes 110 from
  // `top` down. It stays in the first column even when the edits use two.
  QString out = QStringLiteral(
                    "  object lbl_%1: TZfdLabel\n    Left = %2\n    Top = %3\n    Width = %4\n"
                    "    Height = 17\n    FixCap = %5\n  end\n")
                    .arg(f->FieldName)
                    .arg(kColumnLeft[0])
                    .arg(top)
                    .arg(kEditWidth)
                    .arg(quoted(f->Desc));
  out += QStringLiteral(
             "  object clb_%1: TZfdCheckListBox\n    Left = %2\n    Top = %3\n    Width = %4\n"
             "    Height = %5\n    TabOrder = %6\n")
             .arg(f->FieldName)
             .arg(kColumnLeft[0])
             .arg(top + 20)
             .arg(kEditWidth)
             .arg(kCheckListHeight)
             .arg(index);
  return out + QStringLiteral("    DataSetDef = %1\n    FieldName = %2\n  end\n").arg(ref, quoted(f->FieldName));
}

// Places the edits and then the check lists, and returns the height they need through `height`,
// which the callers use for the part and the form.
QString editsText(const TDataSetDef* dsd, int& height) {
  std::vector<const TDDField*> fields, lists;
  // Check lists are taken out first: they are taller than a row and would break the even grid of
  // edits.
  for (const TDDField* f : shownFields(dsd, true))
    (f->GetEditStyle() == desCheckList ? lists : fields).push_back(f);
  if (fields.empty() && lists.empty())
    throw Exception(QStringLiteral("Sys Error: the dataset definition %1 shows no field").arg(dsd->Name()));
  const QString ref = dataSetRef(dsd);
  // The rows are rounded up, so the first column takes the odd field. 12 fields give one column of
  // 12 rows; 13 give two columns and (13 + 2 - 1) / 2 = 7 rows, seven fields in the first and six
  // in the second.
  const int columns = int(fields.size()) > kOneColumnFields ? 2 : 1;
  const int rows = (int(fields.size()) + columns - 1) / columns;
  QString out;
  for (int i = 0; i < int(fields.size()); ++i) {
    // The columns are filled downwards, one after the other: with 7 rows, field 6 is the last of
    // the first column and field 7 the top of the second. With no plain fields `rows` is 0, but
    // then the loop does not run and nothing is divided by it.
    const int column = i / rows, row = i % rows;
    out += editText(fields[size_t(i)], ref, i, kColumnLeft[column], 10 + row * kRowHeight);
  }
  // The check lists below the edits, one under another.
  int top = 10 + rows * kRowHeight;
  for (size_t i = 0; i < lists.size(); ++i) {
    // Tab order goes on from the last edit, so the check lists come after the edits.
    out += checkListText(lists[i], ref, int(fields.size() + i), top);
    top += 20 + kCheckListHeight + 10;
  }
  // Three edits and one check list: the list starts at 10 + 3 * 27 = 91, `top` moves on by 120 to
  // 211, and the part is 221 high.
  height = top + 10;
  return out;
}

QString frameText(const char* name, int height, const QString& children) {
  return QStringLiteral("object %1: TZfdFrame\n  Width = %2\n  Height = %3\n")
             .arg(QLatin1String(name))
             .arg(kFrameWidth)
             .arg(height) +
         children + QStringLiteral("end\n");
}

}  // namespace

// Rules are kept for the life of the program and affect only forms generated after they were
// added.
void LeaveFieldsToPrints(std::function<bool(const TDDField&)> rule) { sfgPrintOnlyRules().push_back(std::move(rule)); }

// The first match decides. A frame that already shows data gets only a title, even if it has
// details, since generated controls would show the same data twice; the class name counts only
// when neither of the other two applies.
TGeneratedLayout GeneratedLayoutOf(const QString& frameClassName, bool hasDetail, bool builtInShowsData) {
  if (builtInShowsData)
    return TGeneratedLayout::TitleOnly;
  if (hasDetail)
    return TGeneratedLayout::MasterDetail;
  if (frameClassName.endsWith(QLatin1String("DlgFrame")) || frameClassName.endsWith(QLatin1String("Dlg")))
    return TGeneratedLayout::Dialog;
  return TGeneratedLayout::List;
}

// Finds the layout for a registered screen by building its frame for a moment and looking at the
// controls in it. A line dialog is known from the row itself and needs no frame.
TGeneratedLayout GeneratedLayoutOf(const TDefKindRow& row) {
  if (!row.FrameClass)
    throw Exception(QStringLiteral("Sys Error: a generated form needs the screen's frame class"));
  if (row.DetailDialog)
    return TGeneratedLayout::DetailDialog;
  const auto freeFrame = [](TBaseCDSFrame* f) {
    if (f)
      f->Free();
  };
  // Some frames need a master to be built on. It is declared before the frame so that it is
  // destroyed after it; the frame still refers to it until then.
  std::unique_ptr<TBaseCDSFrame, decltype(freeFrame)> master(
      row.FrameClass.ConstructMaster ? row.FrameClass.ConstructMaster() : nullptr, freeFrame);
  std::unique_ptr<TBaseCDSFrame, decltype(freeFrame)> frame(row.FrameClass.Construct(), freeFrame);
  frame->CreateInDesigner(master.get());
  frame->AfterConstruction();
  bool shows = false;
  for (QWidget* w : frame->findChildren<QWidget*>()) {
    // A grid counts as showing data once it has a dataset definition; an edit must also name its
    // field.
    if (auto* g = dynamic_cast<TZfdDBGrid*>(w); g && g->DataSetDef())
      shows = true;
    if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->DataSetDef() && !e->FieldName().isEmpty())
      shows = true;
  }
  return GeneratedLayoutOf(row.FrameClass.Class->Name, row.HasDetail, shows);
}

TGeneratedForm GenerateScreenForm(TDataDef* dataDef, TGeneratedLayout layout, const QString& caption) {
  const TDataSetDef* dsd = dataDef ? dataDef->_DataSetDef() : nullptr;
  if (!dsd)
    throw Exception(QStringLiteral("Sys Error: a generated form needs a data definition with its dataset"));
  // The title is the caller's caption, else the definition's DescZfd, else its plain description.
  const QString title = caption.isEmpty() ? (dataDef->DescZfd.isEmpty() ? dataDef->Desc() : dataDef->DescZfd) : caption;
  TGeneratedForm out;
  // 360 is the height of the grid area and the starting height of the form; the dialog layouts
  // replace it with the height of their edits plus 70.
  int height = 360, headerHeight = 0;
  switch (layout) {
    case TGeneratedLayout::Dialog: {
      const QString edits = editsText(dsd, headerHeight);
      out.MstHdrDfm = frameText("MstHdr", headerHeight, edits);
      height = headerHeight + 70;
      break;
    }
    case TGeneratedLayout::DetailDialog: {
      // A line dialog edits one row of the first detail, so its fields come from there and not
      // from the master.
      const TDataSetDef* line = dsd->DetailCount() > 0 ? dsd->GetDetailDef(0) : nullptr;
      if (!line)
        throw Exception(QStringLiteral("Sys Error: a line dialog's form needs a detail dataset"));
      const QString edits = editsText(line, headerHeight);
      out.MstHdrDfm = frameText("MstHdr", headerHeight, edits);
      height = headerHeight + 70;
      break;
    }
    case TGeneratedLayout::List:
      out.DetDfm = frameText("Det", height, gridText(dsd, 0, QStringLiteral("alClient"), height));
      height += 60;
      break;
    case TGeneratedLayout::TitleOnly: {
      // The strip is 30 high, while the form keeps the full 360 and so leaves room for what the
      // frame shows itself.
      out.MstHdrDfm =
          frameText("MstHdr", 30,
                    QStringLiteral("  object lbl_Title: TZfdLabel\n    Left = 8\n    Top = 6\n    Width = %1\n"
                                   "    Height = 17\n    FixCap = %2\n  end\n")
                        .arg(kFrameWidth - 16)
                        .arg(quoted(title)));
      break;
    }
    case TGeneratedLayout::MasterDetail: {
      const QString edits = editsText(dsd, headerHeight);
      out.MstHdrDfm = frameText("MstHdr", headerHeight, edits);
      // The details are written from last to first, and the tab order follows. With two, the
      // second is written first with tab order 0, aligned to the top and 160 high; the first
      // follows with tab order 1 and fills what is left.
      QString grids;
      // The first detail fills the area; any further one stands above it.
      for (int i = dsd->DetailCount() - 1; i >= 0; --i)
        grids += gridText(dsd->GetDetailDef(i), dsd->DetailCount() - 1 - i,
                          i == 0 ? QStringLiteral("alClient") : QStringLiteral("alTop"), i == 0 ? height : 160);
      // A master without details gets its edits only, and the detail part stays empty.
      if (!grids.isEmpty())
        out.DetDfm = frameText("Det", height, grids);
      // The form holds both parts: edits 101 high give 360 + 101 + 60 = 521.
      height += headerHeight + 60;
      break;
    }
  }
  // The form itself carries only title and size; the parts are returned beside it as separate
  // texts. It is 20 wider than the parts, 660 against 640.
  out.FormDfm = QStringLiteral(
                    "object ZfdForm1: TZfdForm\n  Caption = %1\n  ClientWidth = %2\n  ClientHeight = %3\n"
                    "  XMLData = '<ZFD/>'\nend\n")
                    .arg(quoted(title))
                    .arg(kFrameWidth + 20)
                    .arg(height);
  return out;
}
