/*
 * Builds the sales pages of the settings dialog, largely from tables of field descriptions that
 * TusfTablePage turns into controls. RegisterSalesSettingsPages ties page numbers to factories,
 * and a factory makes its field table only when its page is created. Pages with rules of their own
 * add them in the load, enable and store hooks, where a value that does not apply to the chosen
 * options is blanked or replaced by zero. The consumption-centre page keeps a text, a key and a
 * changed flag for each box, and these must agree before AfterStore writes the keys. Pickers,
 * mappings and captions are looked up by name when needed.
 */
#include "ui/main/settings/usfSalesPages.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

using F = TusfField;
// TusfSalesSTD and TusfSrvTransDef also derive their page number from the mode: UspSys gives the
// system number and anything else the user one.
constexpr auto UspSys = TSettingsPageMode::System;
constexpr auto UspUser = TSettingsPageMode::User;

// Transaction kinds the automatic sheets carry: sales and consumption.
constexpr int SalesTransKind = 6, ConsumptionTransKind = 7;

using usf::Paired;

// Serves the pages that need no class of their own. Among its callers only page 53 asks for
// scrolling.
TusfTablePage* tablePage(TComponent* owner, int id, TSettingsPageMode mode, std::vector<TusfField> fields,
                         const char* title, bool scroll = false) {
  return Create<TusfTablePage>(owner, id, mode, std::move(fields), title, scroll);
}

std::vector<TusfField> seriesFields() {
  // Holds what the series boxes have in common. Nine digits at most keeps the largest entry,
  // 999999999, within a 32-bit integer.
  auto num = [](const char* name, const char* caption, const char* prop) {
    return TusfField{.Kind = F::Num, .Name = name, .Caption = caption, .Prop = prop, .MaxLength = 9};
  };
  return {num("edt_Proforma", "پيش فاكتور", "ProformaDefSeries"),
          num("edt_Contract", "قرارداد", "ContractDefSeries"),
          num("edt_AdjContract", "قرارداد الحاقي", "AdjContractDefSeries"),
          num("edt_Invoice", "فاكتور فروش", "InvoiceDefSeries"),
          num("edt_SalesReturn", "صورتحساب برگشت از فروش", "SalesReturnDefSeries"),
          num("edt_SalesAdjArt", "تعديل تخفيف و پورسانت", "SalesAdjArtDefSeries"),
          num("edt_SrvPreArt", "درخواست خدمات", "SrvPreArtDefSeries"),
          num("edt_SrvArt", "تحويل خدمات", "SrvArtDefSeries")};
}

std::vector<TusfField> entityFields() {
  // Source names the list that fills the box. The key boxes of TusfSRevArtKinds leave it out and
  // get their choices from ListItems instead.
  auto key = [](const char* name, const char* caption, const char* prop, const char* source) {
    return TusfField{.Kind = F::Key, .Name = name, .Caption = caption, .Prop = prop, .Source = source};
  };
  return {key("cb_SalesKind", "نوع فروش", "SDDSalesKind", SListSalesKinds),
          key("cb_SalesCenter", "مركز فروش", "SDDSalesCenter", SListSalesCenters),
          key("cb_DeliveryCond", "شرايط تحويل", "SDDDeliveryCond", SListDeliveryConds),
          key("cb_PaymentMethod", "نحوه پرداخت", "SDDPaymentMethod", SListPaymentMethods)};
}

std::vector<TusfField> finalFormFields() {
  // These lists carry no Values, so the order of the captions is all that tells the choices apart
  // here. Moving or inserting a caption could change the meaning of a choice already stored.
  return {{.Kind = F::List,
           .Name = "cb_ComboMatDisplay",
           .Caption = "اجزاء كالاهاي مركب",
           .Items = {"بازنمايي شوند", "بدون مبلغ بازنمايي شوند", "به صورت متن بازنمايي شوند", "بازنمايي نشوند"},
           .Prop = "SDDComboMatDisplay"},
          {.Kind = F::List,
           .Name = "cb_MatSumDisplay",
           .Caption = "سرجمع كالاهاي تكراري",
           .Items = {"انجام نشود", "با توجه به بهاي واحد انجام شود", "بدون توجه به بهاي واحد انجام شود",
                     "بدون توجه به بها، سریال و مشخصات کالا"},
           .Prop = "SDDMatSumDisplay"},
          {.Kind = F::Check, .Name = "cb_SimulateDirectInfAsAD", .Caption = "فرم نهايي فروشگاهي (POS)", .Prop = "SDDSimulateDirectInfAsAD"},
          {.Kind = F::Check,
           .Name = "cb_NoCurrInFF",
           .Caption = "مبالغ ارزي در فرم نهايي مخفي شوند",
           .Prop = "SDDNoCurrInFF"},
          {.Kind = F::Check,
           .Name = "cb_KeepDescInFF",
           .Caption = "ملاحظات سطرها در فرم نهايي بازنمايي شوند",
           .Prop = "SDDKeepDescInFF"}};
}

std::vector<TusfField> voucherFields() {
  // The first button merges the discount into the sales price: true.
  return {{.Kind = F::Radio,
           .Name = "rg_MergeDirectDiscountAcc",
           .Caption = " نحوه به حساب بردن تخفيف مستقيم سطرها ",
           .Items = {"از بهاي فروش كاسته شود", "به حساب جداگانه برده شود"},
           .Prop = "SDDMergeDirectDiscountAcc",
           .Values = {1, 0}},
          {.Kind = F::Check,
           .Name = "cb_NoCurrInAcc",
           .Caption = "مبالغ ارزي در سند مالي درج نشوند",
           .Prop = "SDDNoCurrInAcc"}};
}

std::vector<TusfField> vendorFields() {
  // Covers the one-line particulars; the address is written out in full below because it is a
  // Memo.
  auto text = [](const char* name, const char* caption, const char* prop) {
    return TusfField{.Kind = F::Text, .Name = name, .Caption = caption, .Prop = prop};
  };
  return {text("edt_Name", "نام شخص حقيقي/حقوقي", "SVIName"),
          text("edt_EcoCode", "شماره اقتصادي", "SVIEcoCode"),
          text("edt_NationalId", "شماره ثبت / شماره ملي", "SVINationalId"),
          text("edt_NationalId2", "شناسه ملي", "SVINationalId2"),
          text("edt_Province", "استان", "SVIProvince"),
          text("edt_City", "شهرستان", "SVICity"),
          text("edt_PostalCode", "كد پستي", "SVIPostalCode"),
          text("edt_Town", "شهر", "SVITown"),
          {.Kind = F::Memo, .Name = "edt_Address", .Caption = "نشاني", .Prop = "SVIAddress"},
          text("edt_PhoneFaxNum", "شماره تلفن / نمابر", "SVIPhoneFaxNum")};
}

std::vector<TusfField> exportFields() {
  // The names in Enables must match the Name of other fields in this table. The first check
  // governs both the threshold amount and the restriction to natural persons, the later one only
  // the level box. The amount has no caption because the check beside it already describes it.
  return {{.Kind = F::Check,
           .Name = "cb_SumLTP",
           .Caption = "تجمیع معاملات کمتر از مبلغ معین (مقابل)",
           .Prop = "SEDSumLTP",
           .Enables = {"edt_LTPValue", "cb_SumNonFirms"}},
          {.Kind = F::Amount, .Name = "edt_LTPValue", .Prop = "SEDLTPValue"},
          {.Kind = F::Check,
           .Name = "cb_SumNonFirms",
           .Caption = "تجمیع فقط برای معاملات با اشخاص حقیقی",
           .Prop = "SEDSumNonFirms"},
          {.Kind = F::Check,
           .Name = "cb_ExportParentMats",
           .Caption = "صدور کالاها و خدمات یک سطح خاص",
           .Prop = "SEDExportParentMats",
           .Enables = {"edt_MatLevel"}},
          {.Kind = F::Num, .Name = "edt_MatLevel", .Caption = "سطح", .Prop = "SEDMatLevel"}};
}

std::vector<TusfField> revSeriesFields() {
  // This table brings its own cb_UseSys, tied to a property of its own, which is why page 93 is
  // registered without going through Paired.
  return {{.Kind = F::Num, .Name = "edt_InvArt", .Caption = "خروج کالا", .Prop = "SRevInvArtSeries", .MaxLength = 9},
          {.Kind = F::Num,
           .Name = "edt_InvPreArt",
           .Caption = "درخواست کالا",
           .Prop = "SRevInvPreArtSeries",
           .MaxLength = 9},
          {.Kind = F::Check,
           .Name = "cb_UseSys",
           .Caption = "همان پیشفرض سری موجود در \"نوع برگهها\"",
           .Prop = "UseSRevInvAKSeries"}};
}

// The kind numbers stand for themselves until the service documents
// register their captions.
const std::vector<const char*> SrvKindItems = {"0", "1", "2"};

}  // namespace

// ---- tariff points

TusfTariffPoints::TusfTariffPoints(TComponent* owner) : TusfBase(owner) {
  // TusfBase is not given a field table here, so the label and the grid are created and placed by
  // hand.
  lbl_Title = new TLabel(this);
  lbl_Title->SetName(QStringLiteral("lbl_Title"));
  lbl_Title->SetParent(this);
  lbl_Title->SetCaption(QString::fromUtf8(STariffParamsCaption));
  lbl_Title->SetBounds(8, 8, 460, 18);
  vl_Params = new TStringGrid(this);
  vl_Params->SetName(QStringLiteral("vl_Params"));
  vl_Params->SetParent(this);
  vl_Params->SetBounds(8, 32, 460, 420);
  vl_Params->SetColCount(2);
  // Row 0 is the heading, so parameter i sits in row i + 1. LoadPage and StorePage rely on the
  // same offset.
  vl_Params->SetRowCount(TariffParamCount + 1);
  vl_Params->SetFixedCols(1);
  vl_Params->SetFixedRows(1);
  // goEditing is a bit position, not a mask, hence the shift. It is added to the present options
  // so that the others stay set, and the fixed first column keeps the parameter names out of the
  // editor.
  vl_Params->SetOptions(vl_Params->Options() | (1u << goEditing));
  vl_Params->SetColWidths(0, 300);
  vl_Params->SetColWidths(1, 140);
  vl_Params->SetCells(0, 0, QString::fromUtf8("پارامتر"));
  vl_Params->SetCells(1, 0, QString::fromUtf8("امتياز (صفر تا 99)"));
  // Corrects the text while it is being typed: entering 123 yields 12, which is written back in
  // its place. The flag masking_ is up during that write, so if SetCells raises this event again
  // the nested call returns at once.
  vl_Params->OnSetEditText = [this](TObject*, int col, int row, const QString& value) {
    if (masking_ || col != 1)
      return;
    const QString masked = MaskPoints(value);
    if (masked == value)
      return;
    masking_ = true;
    vl_Params->SetCells(col, row, masked);
    masking_ = false;
  };
}

// Stops at the first character that is not a digit, or once two digits are taken: "7a5" gives "7",
// "123" gives "12" and "a7" gives an empty text. Digits of other scripts, such as Persian ones,
// are turned into 0 to 9 through digitValue, so that the toInt in StorePage can read them.
QString TusfTariffPoints::MaskPoints(const QString& text) {
  QString digits;
  for (QChar c : text) {
    if (!c.isDigit() || digits.size() == 2)
      break;
    digits += QChar(u'0' + c.digitValue());
  }
  return digits;
}

void TusfTariffPoints::LoadPage() {
  const TAccSysSettings* sys = AccCltApp()->GetSettings()->GetSysSettings();
  for (int i = 0; i < TariffParamCount; ++i) {
    vl_Params->SetCells(0, i + 1, TAccSysSettings::GetTariffParamName(i));
    vl_Params->SetCells(1, i + 1, QString::number(sys->GetTariffPoints(i)));
  }
}

// Typed cells have been through MaskPoints, so what the user entered converts to a number from 0
// to 99.
void TusfTariffPoints::StorePage() {
  TAccSysSettings* sys = AccCltApp()->GetSettings()->GetSysSettings();
  for (int i = 0; i < TariffParamCount; ++i)
    // An empty cell or one that is not a number stores 0.
    sys->SetTariffPoints(i, vl_Params->Cells(1, i + 1).trimmed().toInt());
}

// ---- line defaults

TusfSalesSTD::TusfSalesSTD(TComponent* owner, TSettingsPageMode mode)
    : TusfTablePage(
          owner, mode == UspSys ? 72 : 73, mode,
          Paired(
              {{.Kind = F::Check,
                .Name = "cb_UseMinorUnit",
                .Caption = "فروش بر حسب واحد فرعي",
                .Prop = "STDUseMinorUnit"},
               {.Kind = F::Amount, .Name = "edt_Amount", .Caption = "مقدار", .Prop = "STDAmount", .Decimals = 4},
               {.Kind = F::Check,
                .Name = "cb_HideUnitPrice",
                .Caption = "بهاي واحد در فرم نهايي مخفي شود",
                .Prop = "STDHideUnitPrice"},
               {.Kind = F::Radio,
                .Name = "rg_PriceOrg",
                .Caption = " مبداء تعيين بها ",
                .Items = {"تعرفه", "تعيين دستي - بهاي واحد", "تعيين دستي - بهاي كل"},
                .Prop = "STDPriceOrg"},
               {.Kind = F::Radio,
                .Name = "rg_IsSrv",
                .Caption = " كالا يا خدمت ",
                .Items = {"كالا", "خدمت"},
                .Prop = "STDIsSrv",
                .Columns = 2},
               {.Kind = F::Num, .Name = "edt_StockCode", .Caption = "انبار", .Prop = "STDStockCode", .MaxLength = 9}},
              mode, "UseSysSTD"),
          "پيش فرض مشخصات سطرهاي برگههاي فروش:") {
  // The base constructor has already built the controls from the table, so the box can be fetched
  // by name here. Whether its button can be used is decided in AfterEnabling.
  auto* stock = Control<TZfdNumEdit>("edt_StockCode");
  stock->EllipsisBtn()->SetExists(true);
  stock->EllipsisBtn()->SetHint(QString::fromUtf8("انتخاب انبار"));
  stock->EllipsisBtn()->OnClick = [this](TObject*) { PickStock(); };
}

// Item 1 of rg_IsSrv is the service button, the same state that AfterLoad reads as a true
// STDIsSrv. The order of those two items must therefore stay as it is.
void TusfSalesSTD::ApplyRules() {
  Enable("edt_Amount", !Checked("cb_UseMinorUnit"));
  Enable("edt_StockCode", ItemIndex("rg_IsSrv") != 1);
}

// Tests the loaded properties and blanks the boxes they rule out, so that a leftover number is not
// shown in a box that ApplyRules disables.
void TusfSalesSTD::AfterLoad() {
  // The amount belongs to major units, the warehouse to goods.
  if (Value(QStringLiteral("STDUseMinorUnit")).toBool())
    Control<TZfdNumEdit>("edt_Amount")->SetText(QString());
  if (Value(QStringLiteral("STDIsSrv")).toBool())
    Control<TZfdNumEdit>("edt_StockCode")->SetText(QString());
}

void TusfSalesSTD::AfterEnabling() {
  // The picker is the inventory module's.
  auto* stock = Control<TZfdNumEdit>("edt_StockCode");
  // The button needs both an enabled box and a registered picker. With services chosen it is off
  // even when the picker exists, and without the picker it is off for goods too.
  stock->EllipsisBtn()->SetEnabled(stock->Enabled() && FindSettingsPicker(QString::fromLatin1(SPickStock)));
}

// Writes zeros over the two properties whose boxes do not apply, so that an amount or warehouse
// from an earlier choice does not survive in the settings. It has to run after the fields
// themselves are stored, or their values would replace the zeros.
void TusfSalesSTD::AfterStore() {
  if (Checked("cb_UseMinorUnit"))
    SetValue(QStringLiteral("STDAmount"), QVariant::fromValue(Currency()));
  if (ItemIndex("rg_IsSrv") == 1)
    SetValue(QStringLiteral("STDStockCode"), 0);
}

void TusfSalesSTD::PickStock() {
  const TSettingsPicker* pick = FindSettingsPicker(QString::fromLatin1(SPickStock));
  auto* box = Control<TZfdNumEdit>("edt_StockCode");
  int key = 0;
  QString code = box->GetCleanText();
  // The variable code is both the search text handed to the picker and the place for its answer.
  // The key is ignored because this page keeps the warehouse by its code. A missing picker or a
  // false result leaves the box unchanged.
  if (pick && (*pick)(code, key, code))
    box->SetNumText(code);
}

// ---- sheet kinds of the automatic sheets

TusfSRevArtKinds::TusfSRevArtKinds(TComponent* owner)
    : TusfTablePage(owner, 45, UspSys,
                    {{.Kind = F::Key,
                      .Name = "cb_MainKind",
                      .Caption = "نوع برگه خروج (سطرهاي اصلي)",
                      .Prop = "SRevMainInvArtKind",
                      .NoneItem = false},
                     {.Kind = F::Key,
                      .Name = "cb_AuxKind",
                      .Caption = "نوع برگه خروج (سطرهاي جنبي)",
                      .Prop = "SRevAuxInvArtKind",
                      .NoneItem = false},
                     {.Kind = F::Key,
                      .Name = "cb_PreKind",
                      .Caption = "نوع برگه درخواست",
                      .Prop = "SRevInvPreArtKind",
                      .NoneItem = false},
                     {.Kind = F::Check,
                      .Name = "cb_ForceSep",
                      .Caption = "برگههاي مجزا براي سطرهاي اصلي و جنبي",
                      .Prop = "SRevForceSepAuxMainArts"}},
                    "انواع برگههاي حاصله از فرآيند تنظيم خودكار:") {}

// Fills the three key boxes from the database. Both queries return key, code and name in that
// order, since the loop below reads the columns by position. A false result means that no list
// could be made.
bool TusfSRevArtKinds::ListItems(const TusfField& field, TSettingsList& items) {
  QString sql;
  QVariantList params;
  const QByteArray name(field.Name);
  if (name == "cb_PreKind") {
    // A request kind's bit is the transaction kind itself.
    const int bits = (1 << SalesTransKind) | (1 << ConsumptionTransKind);
    sql = QStringLiteral(
        "ipak_Key, ipak_Code, ipak_Name from _InvPreArtKinds where (ipak_TransKinds & ?) = ? order by ipak_Code");
    // The mask is 64 + 128 = 192, and comparing the result with the mask itself demands both bits.
    // A kind with only bit 6 set gives 64, not 192, and is left out.
    params = {bits, bits};
  } else {
    // An issue kind's bit is its place in the issue-kind list, which the
    // inventory module knows.
    const TSettingsMapping* index = FindSettingsMapping(QString::fromLatin1(SMapIssueKindIndex));
    // The main box asks for the place of the sales kind, and the other issue box, cb_AuxKind, for
    // that of the consumption kind. Without the mapping the place becomes -1 and the test below
    // ends the method.
    const int position = index ? (*index)(name == "cb_MainKind" ? SalesTransKind : ConsumptionTransKind) : -1;
    // The bit is built in a signed int, so 30 is the highest usable place. A negative shift would
    // be undefined.
    if (position < 0 || position > 30)
      return false;
    const int bit = 1 << position;
    sql = QStringLiteral(
        "iak_Key, iak_Code, iak_Name from _InvArtKinds where (iak_Class = ?) and ((iak_TransKinds & ?) = ?) order by "
        "iak_Code");
    params = {1, bit, bit};
  }
  TAccCltApp* app = AccCltApp();
  // This dataset belongs to the application and receives the rows of OpenReqSQL. It is closed on
  // both ways out, after the loop and when an exception passes through, so that it is not left
  // open for its next user.
  TOrvaCDS* ds = app->ReqCDS();
  try {
    app->OpenReqSQL(sql, params);
    for (ds->First(); !ds->Eof(); ds->Next())
      items.push_back({ds->Fields()[0]->AsInteger(),
                       QStringLiteral("(%1) %2").arg(ds->Fields()[1]->AsInteger()).arg(ds->Fields()[2]->AsString())});
  } catch (...) {
    ds->Close();
    throw;
  }
  ds->Close();
  return true;
}

// ---- consumption centres of the automatic sheets

namespace {

// One row for each box: the control's name, its fallback caption and the property holding the
// centre's key.
struct TCenterBox {
  const char* Name;
  const char* Caption;
  const char* Prop;
};
// The order matters. Entry 0 is the main sales line, which AfterLoad and AfterStore treat
// specially, and entry i from 1 on belongs to auxiliary kind i - 1.
constexpr TCenterBox CenterBoxes[] = {
    {"edt_Sales", "سطرهاي اصلي فروش", "SRevMainICKey"}, {"edt_Aux00", "ملحقات", "SRevAux00ICKey"},
    {"edt_Aux01", "نمونه", "SRevAux01ICKey"},           {"edt_Aux02", "جايزه", "SRevAux02ICKey"},
    {"edt_Aux03", "خدمات فروش", "SRevAux03ICKey"},      {"edt_Aux04", "حمل رايگان", "SRevAux04ICKey"},
    {"edt_Aux05", "نصب", "SRevAux05ICKey"},             {"edt_Aux06", "آموزش", "SRevAux06ICKey"},
    {"edt_Aux07", "تعمير رايگان", "SRevAux07ICKey"},    {"edt_Aux08", "لوازم مصرفي تعمير رايگان", "SRevAux08ICKey"},
    {"edt_Aux09", "ساير خدمات جنبي", "SRevAux09ICKey"}, {"edt_Aux10", "ساير لوازم مصرفي جنبي", "SRevAux10ICKey"},
};

}  // namespace

TusfSRevInvCenters::TusfSRevInvCenters(TComponent* owner)
    : TusfTablePage(owner, 46, UspSys,
                    {{.Kind = F::Note,
                      .Name = "lbl_Note",
                      .Caption = "در صورت عدم تعيين مركز براي هر نوع سطر، مشتري به عنوان مركز آن درنظر گرفته ميشود."}},
                    "تعيين مراكز مصرف مورد استفاده در فرآيند تنظيم خودكار", true) {
  // The message and the boxes go below the note made by the base class. From here on, top is the
  // running position, moved down by 28 for each box.
  int top = NextTop();
  msg_CustICMatch = new TLabel(this);
  msg_CustICMatch->SetName(QStringLiteral("msg_CustICMatch"));
  msg_CustICMatch->SetParent(Host());
  msg_CustICMatch->SetWordWrap(true);
  msg_CustICMatch->SetCaption(QString::fromUtf8(SCustICMatchMsg));
  msg_CustICMatch->SetBounds(8, top, 444, 34);
  top += 40;
  for (const TCenterBox& c : CenterBoxes) {
    TBox b;
    b.Label = new TLabel(this);
    // Drops the four characters "edt_" from the control's name, so edt_Aux00 gets the label
    // lbl_Aux00.
    b.Label->SetName(QStringLiteral("lbl_") + QString::fromLatin1(c.Name).mid(4));
    b.Label->SetParent(Host());
    b.Label->SetCaption(QString::fromUtf8(c.Caption));
    b.Label->SetBounds(218, top + 3, 230, 18);
    b.Edit = new TZfdCodeEdit(this);
    b.Edit->SetName(QString::fromLatin1(c.Name));
    b.Edit->SetParent(Host());
    b.Edit->SetBounds(8, top, 180, 21);
    b.Edit->EllipsisBtn()->SetExists(true);
    b.Edit->EllipsisBtn()->SetHint(QString::fromUtf8("انتخاب مركز"));
    b.Prop = QString::fromLatin1(c.Prop);
    // The handlers keep the index rather than a pointer, because push_back may move the elements
    // of boxes_. The index becomes valid only with the push_back below, so the text of the box
    // must not be changed before that.
    const int i = int(boxes_.size());
    b.Edit->OnChange = [this, i](TObject*) { boxes_[size_t(i)].Changed = true; };
    b.Edit->OnExit = [this, i](TObject*) { ValidateBox(i); };
    b.Edit->EllipsisBtn()->OnClick = [this, i](TObject*) { PickCenter(i); };
    boxes_.push_back(b);
    top += 28;
  }
}

// The one place where a text and its key are set together. The flag is cleared last, so that a
// change event raised by SetCode does not leave the box marked as edited.
void TusfSRevInvCenters::setCode(TBox& b, const QString& code, int key) {
  b.Edit->SetCode(code);
  b.Key = key;
  b.Changed = false;
}

// Only keys are stored, so each code is looked up afresh on loading. A centre whose code has been
// altered since then shows its new code.
void TusfSRevInvCenters::AfterLoad() {
  TAccCltApp* app = AccCltApp();
  for (TBox& b : boxes_) {
    QString code;
    const int key = Value(b.Prop).toInt();
    // A key whose centre is gone is dropped.
    const bool found = key != 0 && app->GetInvCenterCode(key, code);
    setCode(b, found ? code : QString(), found ? key : 0);
  }
  // The centre of a sales line is its customer unless the system allows
  // them to differ; the stored choice is then left as it is.
  const bool mismatch = app->SysInf().AllowCustICMismatch;
  // Remembered for AfterStore, which then skips box 0.
  mainFixed_ = !mismatch;
  boxes_[0].Edit->SetEnabled(mismatch);
  boxes_[0].Label->SetEnabled(mismatch);
  msg_CustICMatch->SetVisible(!mismatch);
  // Box 1, edt_Aux00, asks for the caption of kind 0 and box 11, edt_Aux10, for that of kind 10.
  // The text in CenterBoxes is passed along as the fallback.
  for (size_t i = 1; i < boxes_.size(); ++i)
    boxes_[i].Label->SetCaption(SettingsCaption(QString::fromLatin1(SCaptionAuxTransKind), int(i) - 1,
                                                QString::fromUtf8(CenterBoxes[i].Caption)));
  // A box the user cannot change offers no picker either.
  const bool picker = FindSettingsPicker(QString::fromLatin1(SPickInvCenter)) != nullptr;
  for (TBox& b : boxes_)
    b.Edit->EllipsisBtn()->SetEnabled(picker && b.Edit->Enabled());
}

// Writes the kept keys, not the texts, so a code typed but not yet resolved must have gone through
// CheckPage first.
void TusfSRevInvCenters::AfterStore() {
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (i != 0 || !mainFixed_)
      SetValue(boxes_[i].Prop, boxes_[i].Key);
}

// An unchanged box returns without a lookup. An emptied one, or one holding only spaces, gets key
// 0, meaning that no centre is set. On an error neither Key nor Changed is touched, so the old key
// stays and the next attempt checks the text again.
void TusfSRevInvCenters::ValidateBox(int i) {
  TBox& b = boxes_[size_t(i)];
  if (!b.Changed)
    return;
  const QString code = b.Edit->GetCleanText().trimmed();
  if (code.isEmpty()) {
    setCode(b, QString(), 0);
    return;
  }
  TAccCltApp* app = AccCltApp();
  int key = 0, level = 0, childDigits = 0, roles = 0;
  QString name, message;
  // A centre counts as operational when its childDigits is 0; any other value means that codes can
  // still follow below it.
  if (!app->GetInvCenterInfByCode(code, key, level, childDigits, name, roles))
    message = FormatV(QString::fromUtf8(SNoCenterCodeMsg), code);
  else if (childDigits != 0)
    message = FormatV(QString::fromUtf8(SNotLastLevelCenterMsg), code, name);
  if (!message.isEmpty()) {
    if (b.Edit->CanFocus())
      b.Edit->SetFocus();
    throw Exception(message);
  }
  setCode(b, code, key);
}

// Goes through the boxes in order and stops at the first that fails. Disabled boxes are skipped,
// since the user could not correct them.
void TusfSRevInvCenters::CheckPage(const std::function<void()>& show) {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (!boxes_[i].Changed || !boxes_[i].Edit->Enabled())
      continue;
    try {
      ValidateBox(int(i));
    } catch (const Exception&) {
      // ValidateBox has already tried to set the focus, but a box on a hidden page may be unable
      // to take it. The attempt is repeated after show(), and the same exception is then passed
      // on.
      show();
      if (boxes_[i].Edit->CanFocus())
        boxes_[i].Edit->SetFocus();
      throw;
    }
  }
}

void TusfSRevInvCenters::PickCenter(int i) {
  const TSettingsPicker* pick = FindSettingsPicker(QString::fromLatin1(SPickInvCenter));
  TBox& b = boxes_[size_t(i)];
  int key = 0;
  QString code = b.Edit->GetCleanText();
  // The picker delivers code and key together, so they are taken over without ValidateBox, and
  // setCode clears the changed mark. If nothing is picked, the text, key and mark stay as they
  // were.
  if (pick && (*pick)(code, key, code))
    setCode(b, code, key);
}

// ---- service kinds

TusfSrvTransDef::TusfSrvTransDef(TComponent* owner, TSettingsPageMode mode)
    : TusfTablePage(
          owner, mode == UspSys ? 108 : 109, mode,
          Paired({{.Kind = F::List, .Name = "cb_SrvTransKind", .Caption = "انجام خدمات", .Items = SrvKindItems},
                  {.Kind = F::List, .Name = "cb_SrvPreTransKind", .Caption = "درخواست خدمات", .Items = SrvKindItems}},
                 mode, "UseSysSrvTransDef"),
          "پيشفرض نوع رخدادهاي خدمات: ") {}

// Replaces the placeholder items 0, 1 and 2 by their captions. A kind without a registered caption
// falls back to its number.
void TusfSrvTransDef::AfterLoad() {
  for (auto [list, captions] : {std::pair{"cb_SrvTransKind", SCaptionSrvTransKind},
                                std::pair{"cb_SrvPreTransKind", SCaptionSrvPreTransKind}}) {
    TStrings* items = Control<TComboBox>(list)->Items();
    // Kept because rewriting the items may disturb the selection; it is put back once all the
    // captions are in.
    const int index = Control<TComboBox>(list)->ItemIndex();
    for (int kind = 0; kind < items->Count(); ++kind)
      items->SetString(kind, SettingsCaption(QString::fromLatin1(captions), kind, QString::number(kind)));
    Control<TComboBox>(list)->SetItemIndex(index);
  }
}

// ---- registration

void RegisterSalesSettingsPages() {
  RegisterSettingsPage(42, UspSys, [](TComponent* o) { return Create<TusfTariffPoints>(o); });
  // Registers a system page and its user twin from one field function. The function is stored and
  // called anew for each page created, so no two pages share a field table.
  auto pair = [](int sysId, int userId, std::function<std::vector<TusfField>()> fields, const char* useSys,
                 const char* title) {
    for (auto [id, mode] : {std::pair{sysId, UspSys}, std::pair{userId, UspUser}}) {
      // A negative number means that there is no such page. The vendor's particulars use it,
      // having only the system page 53.
      if (id < 0)
        continue;
      // Captures by value, because the factory runs long after this call has returned. Only the
      // pointers useSys and title are copied, so they must point to texts that last, such as
      // literals.
      RegisterSettingsPage(id, mode, [=](TComponent* o) {
        return tablePage(o, id, mode, Paired(fields(), mode, useSys), title, id == 53);
      });
    }
  };
  pair(43, 44, seriesFields, "UseSalesSysDefSeries", "پيش فرض سري برگهها:");
  pair(47, 48, entityFields, "UseSalesSysDefEntities", "پيش فرض مشخصات برگهها:");
  pair(49, 50, finalFormFields, "UseSalesSysDefFF", "پارامترهاي موثر در فرم نهايي برگهها:");
  pair(51, 52, voucherFields, "UseSalesSysDefAcc", "پارامترهاي موثر در سند مالي فروش:");
  pair(53, -1, vendorFields, nullptr, "تعيين مشخصات فروشنده در برگههاي فروش");
  // Has a class of its own, so it cannot go through pair, which always creates a plain
  // TusfTablePage.
  RegisterSettingsPage(94, UspSys, [](TComponent* o) {
    return Create<TusfSalesSysExport>(o, 94, UspSys, Paired(exportFields(), UspSys, nullptr), nullptr, false);
  });
  RegisterSettingsPage(93, UspUser,
                       [](TComponent* o) { return tablePage(o, 93, UspUser, revSeriesFields(), "سري برگهها:"); });
  RegisterSettingsPage(72, UspSys, [](TComponent* o) { return Create<TusfSalesSysSTD>(o); });
  RegisterSettingsPage(73, UspUser, [](TComponent* o) { return Create<TusfSalesUserSTD>(o); });
  RegisterSettingsPage(45, UspSys, [](TComponent* o) { return Create<TusfSRevArtKinds>(o); });
  RegisterSettingsPage(46, UspSys, [](TComponent* o) { return Create<TusfSRevInvCenters>(o); });
  RegisterSettingsPage(108, UspSys, [](TComponent* o) { return Create<TusfSrvTransDef>(o, UspSys); });
  RegisterSettingsPage(109, UspUser, [](TComponent* o) { return Create<TusfSrvTransDef>(o, UspUser); });
}
