/*
 * Shows, for one payroll field, how many records hold a value in it and which definitions,
 * patterns, exports and stored programs name it. FillUsage looks the definition up and keeps its
 * number, data type and event kind in members; fillCounts and fillGroups build their statements
 * from these, so the lookup has to come first. Counts, groups and the program search all share the
 * application's request dataset, each closing it before setting its own command. The program
 * search runs apart, on the button's click, and reads symbol lists instead of key columns.
 */
#include "payroll/definitions/ui/WFieldUsageDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/WCltFieldMngr.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <functional>

VIVUR_DEFINE_CLASS(TWFieldUsageDlg, TBaseUsageDlg, nullptr, [](TClassBuilder<TWFieldUsageDlg>& b) {
  b.Method("btn_FieldUsageInPrgsClick", &TWFieldUsageDlg::btn_FieldUsageInPrgsClick);
})

namespace {

// Images of a group and of one usage in the tree.
enum : int { WfuGroupImage = 2, WfuItemImage = 13 };

// The Persian texts are UTF-8 literals and would be garbled as Latin-1; the SQL and column names
// are plain ASCII and go through the Latin-1 conversions.
QString wfu(const char* s) { return QString::fromUtf8(s); }

// Turns a missing application object into an exception at one place, so callers use the reference
// without a null test.
TAccCltApp& wfuApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no application object"));
  return *a;
}

// The kind's words: its prefix, its caption as a group of definitions, the
// record count's label.
struct TWfuKind {
  // 1 personnel, 2 monthly variables, 3 main salary, 7 events; the same number picks the field
  // manager.
  int Kind;
  // Starts the column names of the definition table: fd_ and Num make fd_Num.
  const char* Prefix;
  const char* Table;
  const char* GroupCaption;
  const char* CountLabel;
};

// A kind without a row here cannot be opened, since the constructor looks it up in this list. A
// new row also needs its own branches in fillCounts, fillGroups and the program search; the last
// two otherwise fall back to the event columns and the event tag.
const TWfuKind kWfuKinds[] = {
    {1, "fd_", "_WFixDef", "مشخصات پايه پرسنلي", "تعداد رکوردهاي مشخصات پايه پرسنلي: "},
    {2, "wrd_", "_WWRDef", "اطلاعات متغير ماهانه", "تعداد رکوردهاي اطلاعات متغير ماهانه: "},
    {3, "md_", "_WMainDef", "اطلاعات اصلي حقوق", "تعداد رکوردهاي اطلاعات اصلي حقوق: "},
    {7, "trd_", "_WTransDef", "رخدادهاي دستمزد", "تعداد رخدادها: "},
};

// The reference points into the static table and stays valid. An unlisted kind such as 4 throws,
// so callers never have to test the result.
const TWfuKind& wfuKind(int kind) {
  for (const TWfuKind& k : kWfuKinds)
    if (k.Kind == kind)
      return k;
  throw Exception(QStringLiteral("Sys Error - Invalid field kind %1").arg(kind));
}

// The caption of a value of a pick-listed column of the kind's definition.
QString wfuPick(int kind, const char* suffix, int value) {
  // Any link may be missing. Without the data definition, its dataset definition or the column,
  // the text stays empty and the header shows a blank instead of failing.
  TDataDef* dd = WFieldDefDD().GetDataDef(kind);
  TDDField* fd = dd && dd->_DataSetDef()
                     ? dd->_DataSetDef()->FindField(TWFieldDefDD_DM::GetColName(kind, QLatin1String(suffix)))
                     : nullptr;
  QString text;
  if (fd)
    fd->GetPickText(value, text);
  return text;
}

// Runs the request dataset's command with the key as its one parameter and
// hands the rows to each; closed on the way out.
void wfuRows(TBaseUsageDlg& dlg, const QString& sql, const std::function<void(TFields&)>& each) {
  // The dataset is shared, so it is closed first in case it was left open. The rows must be used
  // up inside each, because they are gone once this function returns.
  TOrvaCDS* ds = wfuApp().ReqCDS();
  ds->Close();
  ds->CommandText = sql;
  // Closes on an exception too, whether from the query or from each, so the next statement finds
  // the dataset closed.
  struct Close {
    TOrvaCDS* d;
    ~Close() { d->Close(); }
  } close{ds};
  dlg.OpenUsageQuery();
  for (ds->First(); !ds->Eof(); ds->Next())
    each(ds->Fields());
}

// The types whose column is empty only when it is null; they cannot be compared with zero as the
// numbers are.
bool wfuMoment(int type) { return type == wdtDate || type == wdtTime || type == wdtDateTime; }

}  // namespace

// Checking in the constructor stops an unlisted kind before AfterConstruction builds any row for
// it.
TWFieldUsageDlg::TWFieldUsageDlg(TComponent* owner, int kind) : TBaseUsageDlg(owner), kind_(kind) {
  (void)wfuKind(kind);  // refuses another kind
}

// Adds the rows and the program button around the message, tree and exit button inherited from the
// base class, whose own step therefore runs first.
void TWFieldUsageDlg::AfterConstruction() {
  TBaseUsageDlg::AfterConstruction();
  SetCaption(wfu(SWFieldUsageTitle));
  SetClientWidth(520);
  SetClientHeight(480);
  msg_Usage->SetCaption(wfu(SWFieldUsageCaption));
  msg_Usage->SetWidth(504);
  // In the client width of 520 the value takes 8 to 280 and the caption 282 to 512, which leaves 8
  // free on either side. label and value are references to the members, so each call also sets the
  // pointers used further down.
  auto row = [&](const char* name, const char* valueName, const char* caption, int top, TLabel*& label,
                 TLabel*& value) {
    // Right to left: the caption on the right, its value after it.
    label = PlaceCaptioned<TLabel>(this, this, name, caption, 282, top, 230);
    value = PlaceControl<TLabel>(this, this, valueName, 8, top, 272, 20);
  };
  row("lbl_NumName", "lbl_NumNameValue", "شماره و نام فيلد: ", 8, lbl_NumName, lbl_NumNameValue);
  row("lbl_DataType", "lbl_DataTypeValue", "نوع داده: ", 30, lbl_DataType, lbl_DataTypeValue);
  row("lbl_Kind", "lbl_KindValue", "", 52, lbl_Kind, lbl_KindValue);
  row("lbl_Count", "lbl_CountValue", wfuKind(kind_).CountLabel, 74, lbl_Count, lbl_CountValue);
  row("lbl_BPCount", "lbl_BPCountValue", "تعداد رکوردهای سوابق معوقه: ", 96, lbl_BPCount, lbl_BPCountValue);
  row("lbl_BPWRCount", "lbl_BPWRCountValue", "تعداد سطرهای کاربرگهای معوقه: ", 118, lbl_BPWRCount, lbl_BPWRCountValue);
  // The height at which the message and the tree begin, here below all six rows; hidden rows lower
  // it.
  int top = 140;
  if (kind_ == 2) {
    // No kind row: the count row moves up into its place.
    lbl_Kind->SetVisible(false);
    lbl_KindValue->SetVisible(false);
    lbl_Count->SetTop(52);
    lbl_CountValue->SetTop(52);
  }
  // Only main fields have back-pay counts. The rows stand 22 apart from 8 on, so the three left
  // for kind 2 end at 74 and the four left for kinds 1 and 7 at 96.
  if (kind_ != 3) {
    for (TLabel* l : {lbl_BPCount, lbl_BPCountValue, lbl_BPWRCount, lbl_BPWRCountValue})
      l->SetVisible(false);
    top = kind_ == 2 ? 74 : 96;
  }
  msg_Usage->SetTop(top + 4);
  trv_Usage->SetTop(top + 26);
  trv_Usage->SetWidth(504);
  // Whatever top is, the tree ends at 434, ten above the buttons. Kind 3 has top 140, so the tree
  // starts at 166 and is 268 high; kind 2 has top 74, so it starts at 100 and is 334 high.
  trv_Usage->SetHeight(480 - top - 26 - 46);
  btn_Exit->SetTop(444);
  btn_Exit->SetLeft(416);
  btn_FieldUsageInPrgs = PlaceControl<TBitBtn>(this, this, "btn_FieldUsageInPrgs", 8, 444, 160, 28);
  btn_FieldUsageInPrgs->SetCaption(wfu(SWFieldUsageInPrgs));
  btn_FieldUsageInPrgs->OnClick = [this](TObject* s) { btn_FieldUsageInPrgsClick(s); };
  // Shown until a query replaces them. The worksheet count keeps its 0 for a main field that
  // refers to no other, because fillCounts does not ask for it then.
  lbl_CountValue->SetCaption(QStringLiteral("0"));
  lbl_BPCountValue->SetCaption(QStringLiteral("0"));
  lbl_BPWRCountValue->SetCaption(QStringLiteral("0"));
}

void TWFieldUsageDlg::FillUsage(int key) {
  // fillGroups writes this key into its statements.
  UsageKey = key;
  TWCltFieldMngr* mngr = WFieldDefDD().GetFieldMngr(kind_);
  const TWFieldDef* def = mngr ? mngr->FindByKey(key) : nullptr;
  found_ = def != nullptr;
  if (!def)
    return;  // the empty header and tree
  num_ = def->Num;
  dataType_ = def->DataType;
  // isRef_ decides whether worksheet lines are counted and transKindKey_ names the event table, so
  // both must be set before fillCounts runs.
  if (const auto* m = dynamic_cast<const TWMainFieldDef*>(def))
    isRef_ = m->IsRefField();
  if (const auto* t = dynamic_cast<const TWTransFieldDef*>(def))
    transKindKey_ = t->TransKindKey;
  lbl_NumNameValue->SetCaption(QString::number(def->Num) + QLatin1Char(' ') + def->Name);
  QString type = wfuPick(kind_, "DataType", def->DataType);
  // A text type gets its length and an enumeration its group's name; the name is left off while
  // the enumeration module does not exist.
  if (def->DataType == wdtText)
    type += FormatV(QStringLiteral(" (به طول %d)"), def->StrLen);
  else if (def->DataType == wdtEnum && WEnumsDD_DM)
    type += FormatV(QStringLiteral(" (%s) "), WEnumsDD().GetGroupName(def->EnumGroupKey));
  lbl_DataTypeValue->SetCaption(type);
  if (const auto* f = dynamic_cast<const TWFixFieldDef*>(def)) {
    lbl_Kind->SetCaption(wfu("نوع فيلد مشخصات پايه پرسنلي: "));
    lbl_KindValue->SetCaption(wfuPick(kind_, "Kind", f->Kind));
  } else if (const auto* m = dynamic_cast<const TWMainFieldDef*>(def)) {
    lbl_Kind->SetCaption(wfu("نوع فيلد اطلاعات اصلي حقوق: "));
    lbl_KindValue->SetCaption(wfuPick(kind_, "Kind", m->Kind));
  } else if (kind_ == 7) {
    lbl_Kind->SetCaption(wfu("نوع رخداد: "));
    TWTransKindInfo info;
    // An event kind that is not found leaves the value blank and the rest of the dialog is still
    // filled.
    if (WFieldDefDD().GetTransKindInfo(transKindKey_, info))
      lbl_KindValue->SetCaption(info.Name);
  }
  fillCounts();
  fillGroups();
}

// The column names come from the definition's number, never from text. The
// counts are named: PostgreSQL calls each unnamed one "count".
void TWFieldUsageDlg::fillCounts() {
  // Builds the test for a filled column from the current dataType_. A numeric main field with
  // number 12 gives coalesce(mi_MA12, 0) <> 0, so null and zero both count as empty; for a text,
  // null and the empty string do.
  auto held = [this](const QString& column) {
    if (dataType_ == wdtText)
      return QStringLiteral("coalesce(%1, '') <> ''").arg(column);
    if (wfuMoment(dataType_))
      return QStringLiteral("%1 is not null").arg(column);
    return QStringLiteral("coalesce(%1, 0) <> 0").arg(column);
  };
  // Expects records, months and persons in this column order, which is the order of the
  // placeholders in SWFieldCountInMonths. Counts without grouping give one row even if nothing
  // matches, so the label then shows zeros.
  auto three = [&](TLabel* label, const QString& sql) {
    wfuRows(*this, sql, [&](TFields& f) {
      label->SetCaption(FormatV(wfu(SWFieldCountInMonths), f[0]->AsInteger(), f[1]->AsInteger(), f[2]->AsInteger()));
    });
  };
  switch (kind_) {
    // Both kinds are columns of the personnel table and differ in the name alone: number 12 is
    // fi_FI12 for kind 1 and fi_WR12 for kind 2.
    case 1:
    case 2:
      ShowUsageCount(lbl_CountValue,
                     QStringLiteral("Count(fi_Key) from _WFixInf where %1")
                         .arg(held(QStringLiteral("fi_%1%2").arg(kind_ == 1 ? "FI" : "WR").arg(num_))),
                     false);
      break;
    case 3:
      three(lbl_CountValue,
            QStringLiteral("Count(mi_Key) as c1, Count(distinct(mi_Month)) as c2, Count(distinct(mi_FixKey)) as c3 "
                           "from _WMainInf where %1")
                .arg(held(QStringLiteral("mi_MA%1").arg(num_))));
      // A back-pay record holds differences: a moment's is a number of days.
      {
        // held reads dataType_ at the moment it is called, so the type is switched for this one
        // statement. A date field with number 12 gives coalesce(bpi_MA12, 0) <> 0 here, and after
        // the type is put back the worksheet count tests it for null again.
        const int type = dataType_;
        if (wfuMoment(dataType_))
          dataType_ = wdtFloat;
        three(lbl_BPCountValue, QStringLiteral("Count(bpi_MainKey) as c1, Count(distinct(bpi_Month)) as c2, "
                                               "Count(distinct(bpi_FixKey)) as c3 from _WBPInf where %1")
                                    .arg(held(QStringLiteral("bpi_MA%1").arg(num_))));
        dataType_ = type;
      }
      if (isRef_)
        three(lbl_BPWRCountValue, QStringLiteral("Count(bpwri_MainKey) as c1, Count(distinct(bpwri_Month)) as c2, "
                                                 "Count(distinct(bpwri_FixKey)) as c3 from _WBPWRInf where %1")
                                      .arg(held(QStringLiteral("bpwri_MA%1").arg(num_))));
      break;
    case 7:
      // Each event kind has its own table, named by its key: kind key 4 and field number 12 ask
      // for wtr_TR12 in _WTransInf4. No months are counted, hence the label text with two numbers.
      wfuRows(*this,
              QStringLiteral("Count(wtr_Key) as c1, Count(distinct(wtr_FixKey)) as c2 from _WTransInf%1 where %2")
                  .arg(transKindKey_)
                  .arg(held(QStringLiteral("wtr_TR%1").arg(num_))),
              [&](TFields& f) {
                lbl_CountValue->SetCaption(FormatV(wfu(SWFieldCountForPersons), f[0]->AsInteger(), f[1]->AsInteger()));
              });
      break;
  }
}

// Adds the groups in a fixed order, with one query for each. Every statement is written without
// the word select, lists a number or code and then a name, and holds exactly one question mark,
// which stands for the field's key.
void TWFieldUsageDlg::fillGroups() {
  const TWfuKind& k = wfuKind(kind_);
  const QString p = QLatin1String(k.Prefix);
  // Only puts the text into the shared dataset. AddUsageNodes works from there, so nothing that
  // sets another command may come between the two.
  auto group = [&](const char* title, const QString& sql) {
    TOrvaCDS* ds = wfuApp().ReqCDS();
    ds->Close();
    ds->CommandText = sql;
    AddUsageNodes(wfu(title), WfuGroupImage, WfuItemImage);
  };
  // For the places beyond the one parameter. It is made from an int, so it needs no quoting.
  const QString key = QString::number(UsageKey);
  // 1. Fields of the kind whose currency or unit field this is.
  group(k.GroupCaption, QStringLiteral("%1Num, %1Name from %2 where (%1CurrUnitFieldKey = ?) or "
                                       "(%1AmntUnitFieldKey = %3) order by %1Num")
                            .arg(p, QLatin1String(k.Table), key));
  // 2. Main fields that refer to this one.
  if (kind_ == 1 || kind_ == 2)
    group("اطلاعات اصلي حقوق", QStringLiteral("md_Num, md_Name from _WMainDef where (%1 = ?) order by md_Num")
                                   .arg(kind_ == 1 ? "md_RefFixFieldKey" : "md_RefWRFieldKey"));
  // 3. Voucher patterns; 4. event voucher patterns.
  auto anyOf = [&](const QStringList& columns) {
    // Only the first comparison may use the parameter; the others get the key as digits. Kind 7
    // with key 15 gives (fpl_DTREnumFieldKey = ?) or (fpl_DTRValueFieldKey = 15).
    QStringList parts;
    // The first column is recognised by its address, so c has to stay a reference; a copy would
    // never match.
    for (const QString& c : columns)
      parts << QStringLiteral("(%1 = %2)").arg(c, &c == &columns.front() ? QStringLiteral("?") : key);
    return parts.join(QStringLiteral(" or "));
  };
  auto named = [](const char* prefix, std::initializer_list<const char*> names, const char* suffix) {
    // Joins the three pieces without separators: fpl_, Det1 and FixFieldKey give
    // fpl_Det1FixFieldKey.
    QStringList out;
    for (const char* n : names)
      out << QLatin1String(prefix) + QLatin1String(n) + QLatin1String(suffix);
    return out;
  };
  // eventPatLines stays empty for kind 3. An empty list would leave the where without a condition,
  // which is why the event pattern group is tested for it below.
  QStringList patLines, eventPatLines;
  switch (kind_) {
    case 1:
      patLines = named(
          "fpl_",
          {"Content", "CurrContent", "AmntContent", "Acc", "Det1", "Det2", "Det3", "Det4", "Det5", "Enum1", "Enum2"},
          "FixFieldKey");
      eventPatLines = named("trfpl_", {"Acc", "Det1", "Det2", "Det3", "Det4", "Det5", "Enum1", "Enum2"}, "FixFieldKey");
      break;
    case 2:
      patLines = named("fpl_", {"Content", "CurrContent", "AmntContent", "Enum1", "Enum2"}, "WRFieldKey");
      eventPatLines = named("trfpl_", {"Enum1", "Enum2"}, "WRFieldKey");
      break;
    case 3:
      patLines = named("fpl_", {"Content", "CurrContent", "AmntContent", "Enum1", "Enum2"}, "MainFieldKey");
      break;
    case 7:
      patLines = {QStringLiteral("fpl_DTREnumFieldKey"), QStringLiteral("fpl_DTRValueFieldKey")};
      eventPatLines = named("trfpl_", {"Content", "CurrContent", "AmntContent"}, "FieldKey") +
                      named("trfpl_", {"Enum1", "Enum2"}, "TRFieldKey");
      break;
  }
  // The join yields a pattern once for each of its lines that names the field, and distinct folds
  // these into one node. PostgreSQL then wants the sort column among the selected ones, as fp_Code
  // is.
  group("روشهاي تشکيل سند دستمزد",
        QStringLiteral("distinct fp_Code, fp_Name from _WFinPats inner join _WFinPatLines on fpl_FinPatKey = fp_Key "
                       "where %1 order by fp_Code")
            .arg(anyOf(patLines)));
  if (!eventPatLines.isEmpty())
    group("روشهاي تشکيل سند از رخدادهاي دستمزد",
          QStringLiteral("distinct trfp_Code, trfp_Name from _WTransFinPats inner join _WTransFinPatLines on "
                         "trfpl_FinPatKey = trfp_Key where %1 order by trfp_Code")
              .arg(anyOf(eventPatLines)));
  // 5-8. Export definitions of main information and of events.
  const char* content = kind_ == 1   ? "FixFieldKey"
                        : kind_ == 2 ? "WRFieldKey"
                        : kind_ == 3 ? "MainFieldKey"
                                     : "TRFieldKey";
  // All four are searched for every kind of field. Main information and events share the tables
  // and are told apart by the event kind column, null for the former and not null for the latter.
  const struct {
    const char* title;
    bool dbf;
    bool events;
  } exports[] = {{"روشهاي صدور اطلاعات اصلي به فايل DBF", true, false},
                 {"روشهاي صدور اطلاعات اصلي به فايل Text", false, false},
                 {"روشهاي صدور اطلاعات رخدادها به فايل DBF", true, true},
                 {"روشهاي صدور اطلاعات رخدادها به فايل Text", false, true}};
  for (const auto& e : exports) {
    // For kind 1 and the DBF export of events the condition becomes (del_ContentFixFieldKey = ?)
    // and (ded_TransKindKey is not null).
    const QString d = QLatin1String(e.dbf ? "ded_" : "ted_"), l = QLatin1String(e.dbf ? "del_" : "tel_");
    group(e.title, QStringLiteral("distinct %1Code, %1Name from %2 inner join %3 on %1Key = %4ExpDefKey where "
                                  "(%4Content%5 = ?) and (%1TransKindKey is %6null) order by %1Code")
                       .arg(d, QLatin1String(e.dbf ? "_WDBFExpDefs" : "_WTxtExpDefs"),
                            QLatin1String(e.dbf ? "_WDBFExpLines" : "_WTxtExpLines"), l, QLatin1String(content),
                            QLatin1String(e.events ? "not " : "")));
  }
}

// Parses the symbol list of each stored program and looks for the field by record kind and number;
// its key plays no part here.
void TWFieldUsageDlg::btn_FieldUsageInPrgsClick(TObject*) {
  // The button is disabled at the end of a completed run, so a later call, even one made from
  // code, adds no second branch.
  if (!btn_FieldUsageInPrgs->Enabled())
    return;
  // Added before the search because the groups need a parent; it is deleted again if none comes to
  // hang under it.
  TTreeNode* top = trv_Usage->Items()->AddChild(nullptr, wfu(SWFieldUsageInPrgs));
  top->SetImageIndex(WfuGroupImage);
  top->SetSelectedIndex(WfuGroupImage);
  // The record kinds a symbol of this field takes, in the order tested.
  std::vector<int> tags;
  switch (kind_) {
    case 1: tags = {wstFix}; break;
    case 2: tags = {wstWR}; break;
    case 3: tags = {wstMain, wstMainNM, wstMainOther, wstMainDiff}; break;
    default: tags = {wstTrans}; break;
  }
  TAccCltApp& app = wfuApp();
  // Field 1 of each row is the symbol list and field 0 the month or name. The month statements
  // select just these two, so field 2, the code, may be read only where month is false.
  const struct {
    const char* title;
    const char* sql;
    bool month;  // the first column is a payroll month
  } sources[] = {
      {"ثبت حقوق", "sp_Month, sp_PostSymbols from _WSysPrgs where sp_PostSymbols is not null order by sp_Month", true},
      {"حذف حقوق", "sp_Month, sp_DepostSymbols from _WSysPrgs where sp_DepostSymbols is not null order by sp_Month",
       true},
      {"پردازههاي اضافي",
       "pd_Name, pd_PrgSymbols, pd_Code from _WProcessDef where pd_PrgSymbols is not null order by pd_Code", false},
      {"روشهاي تشکيل سند دستمزد",
       "fp_Name, fp_PrgSymbols, fp_Code from _WFinPats where fp_PrgSymbols is not null order by fp_Code", false},
      {"روشهاي تشکيل سند از رخدادها",
       "trfp_Name, trfp_PrgSymbols, trfp_Code from _WTransFinPats where trfp_PrgSymbols is not null order by trfp_Code",
       false},
      {"ساير برنامهها", "op_Name, op_Symbols, op_Code from _WOtherPrgs where op_Symbols is not null order by op_Code",
       false},
  };
  for (const auto& s : sources) {
    TTreeNode* group = nullptr;
    TOrvaCDS* ds = app.ReqCDS();
    ds->Close();
    ds->CommandText = QString::fromLatin1(s.sql);
    // Ends with each pass of the loop, so the dataset is closed before the next source sets its
    // command, and also when a pass ends in an exception.
    struct Close {
      TOrvaCDS* d;
      ~Close() { d->Close(); }
    } close{ds};
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TWSymbols symbols;
      symbols.LoadFromXMLText(ds->Fields()[1]->AsString());
      bool uses = false;
      for (int tag : tags)
        uses = uses || symbols.Find(tag, num_);
      if (!uses)
        continue;
      // Made at the first program that uses the field, so a source without a hit leaves no empty
      // group.
      if (!group) {
        group = trv_Usage->Items()->AddChild(top, wfu(s.title));
        group->SetImageIndex(WfuGroupImage);
        group->SetSelectedIndex(WfuGroupImage);
      }
      const QString caption = s.month
                                  ? app.GetWageMonthText(ds->Fields()[0]->AsInteger())
                                  : ds->Fields()[0]->AsString() + QStringLiteral(" - ") + ds->Fields()[2]->AsString();
      TTreeNode* n = trv_Usage->Items()->AddChild(group, caption);
      n->SetImageIndex(WfuItemImage);
      n->SetSelectedIndex(WfuItemImage);
    }
  }
  if (top->Count() == 0) {
    top->Delete();
    ShowMessageDlg(wfu(SWFieldUsedInNoProgram), mtInformation, MsgBtn(mbOK));
  } else {
    top->Expand(true);
  }
  // The focus goes to the tree first, since the button that was clicked is about to be disabled.
  if (trv_Usage->CanFocus())
    trv_Usage->SetFocus();
  btn_FieldUsageInPrgs->SetEnabled(false);
}

void TWFieldUsageDlg::ShowUsage(int key, int kind) { ShowUsageDlg(Create<TWFieldUsageDlg>(nullptr, kind), key); }
