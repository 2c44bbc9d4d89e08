/*
 * Gives one line of a voucher its clearing number. A dialog asks whether to fetch a fresh number
 * from the server or to take an existing one; for an existing one the picker turns the answers
 * into search parameters and opens the worksheet. The number is written to the line's field, and a
 * line larger than the number's remainder can be cut in two, with a copy carrying the rest. For
 * the worksheet's list, the voucher's own lines are summed per number and added in. Line fields
 * are found by a prefix and a bare name, so the same reading code serves voucher and template
 * lines.
 */
#include "treasury/reconciliation/ui/CLRNumPicker.h"

#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "client/RequestEval.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/ForcedField.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "treasury/reconciliation/ui/ClearingFrame.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <algorithm>

// Raised from the dialog's close check when an existing number is wanted but the line has no
// account.
const char* const SCLRPickNeedsAcc = "انتخاب يکي از شمارههاي موجود پيش از تعيين \"حساب\" ميسر نيست.";

VIVUR_DEFINE_CLASS(TCLRFocusedNumSelDlg, TForm, nullptr, [](TClassBuilder<TCLRFocusedNumSelDlg>&) {})

namespace {

// A full-width control starts at 10 and is kSelWidth - 20 = 440 wide, which leaves 10 free on each
// side. The tops are fixed numbers, down to the check box that ends at 212, so the height must
// leave room for the buttons below that.
constexpr int kSelWidth = 460, kSelHeight = 300;

QString npu(const char* s) { return QString::fromUtf8(s); }

// Throws instead of returning null, so callers can use the reference without a check.
TAccCltApp& npApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the clearing number picker needs the application object"));
  return *a;
}

Currency npAbs(Currency c) { return c < Currency() ? Currency() - c : c; }

// "بدهکار" for a positive amount, "بستانکار" for a negative one.
QString npSide(Currency amount) {
  if (amount > Currency())
    return npu("بدهکار");
  if (amount < Currency())
    return npu("بستانکار");
  return QString();
}

// A row already being edited or inserted keeps its state; Edit is called only from the other
// states.
void npEdit(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

// The fields a copied line leaves to the editor: its amounts and order,
// and the instrument it is tied to (its remainder would count twice).
bool npKeptOut(const QString& name, const QString& numColumn) {
  for (const char* n : {"tr_Deb", "tr_Cre", "tr_Order", "tr_CFCDocKey", "tr_CFCDocRel"})
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
      return true;
  // Only the column of the kind being picked is dropped; a number of another kind is copied along
  // with the line.
  return name.compare(numColumn, Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---- the line's fields ----

TField* TCLRLineFields::Find(TDataSet* ds, const char* name) const {
  // The prefix is joined here, so callers pass bare names: "Deb" means tr_Deb, or tro_Deb on a
  // template line.
  return ds ? ds->FindField(Prefix + QString::fromLatin1(name)) : nullptr;
}

// A missing field and an empty one both read as zero. A caller that must tell them apart asks
// Find, as InitDialog does for CurrAmount.
Currency TCLRLineFields::Money(TDataSet* ds, const char* name) const {
  TField* f = Find(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

int TCLRLineFields::Int(TDataSet* ds, const char* name) const {
  TField* f = Find(ds, name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// ---- the dialog ----

void TCLRFocusedNumSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kSelWidth, kSelHeight);
  rg_SetFNumKind = PlaceControl<TRadioGroup>(this, this, "rg_SetFNumKind", 10, 8, kSelWidth - 20, 76);
  rg_SetFNumKind->SetCaption(npu(" روش تعیین شماره موکد "));
  rg_SetFNumKind->Items()->Add(npu("تعیین شماره (غیرتکراری) جدید"));
  rg_SetFNumKind->Items()->Add(npu("انتخاب یکی از شمارههای موجود (تسویه)"));
  // PickExisting tests for index 1, so the order of the two Add calls above must stay as it is.
  rg_SetFNumKind->SetItemIndex(0);
  rg_SetFNumKind->OnClick = [this](TObject*) { updateControls(); };
  lbl_AccInf = PlaceControl<TLabel>(this, this, "lbl_AccInf", 10, 96, kSelWidth - 20, 20);
  lbl_AccInf->SetAlignment(taRightJustify);
  lbl_AccDets = PlaceCaptioned<TLabel>(this, this, "lbl_AccDets", "تسويه با توجه به", kSelWidth - 130, 128, 120);
  lbl_AccDets->SetAlignment(taRightJustify);
  cb_AccDets = reconui::DialogCombo(this, this, "cb_AccDets", 10, 126, kSelWidth - 150);
  lbl_AmountInf = PlaceControl<TLabel>(this, this, "lbl_AmountInf", 10, 162, kSelWidth - 20, 20);
  lbl_AmountInf->SetAlignment(taRightJustify);
  cb_Curr = PlaceControl<TCheckBox>(this, this, "cb_Curr", 10, 190, kSelWidth - 20, 22);
  // Hidden until InitDialog finds a currency and its amount field on the line. InLineCurrency
  // tests the visibility as well as the tick.
  cb_Curr->SetVisible(false);
  cb_Curr->OnClick = [this](TObject*) { UpdateAmount(); };
  AddOkCancel(this, kSelWidth, kSelHeight, btn_OK, btn_Cancel);
  // Only OK with an existing number is checked: a new number needs no account, and Cancel must be
  // able to close the dialog on any line.
  OnCloseQuery = [this](TObject*, bool& can) {
    if (ModalResult() == mrOk && PickExisting())
      can = RunDialogCheck([this] {
        if (accKey_ <= 0)
          throw Exception(npu(SCLRPickNeedsAcc));
      });
  };
}

// Fills the controls that AfterConstruction made from the line's current values. UpdateAmount and
// updateControls come last because they use the currency and amounts read here.
void TCLRFocusedNumSelDlg::InitDialog(int numKind, TDataSet* lines, const TCLRLineFields& fields) {
  TAccCltApp& a = npApp();
  lines_ = lines;
  fields_ = fields;
  SetText(npu("تعيين يا انتخاب شماره موکد") + FormatV(npu(" (%s)"), TCLRTransParams::NumKindName(numKind)));
  // Picking an existing number clears: it needs usable receipts and
  // payments.
  TRequestEval* eval = a.RequestEval();
  SetRadioGroupItemEnabled(rg_SetFNumKind, 1, eval && eval->GetSWInf(1).IsUsable());
  accKey_ = fields_.Int(lines, "AccKey");
  QString accCode, accName, code, name;
  int level = 0, childDigits = 0, dept = 0;
  bool deptFree = false;
  if (accKey_ > 0)
    a.GetAccInf(accKey_, accCode, level, childDigits, dept, accName, deptFree);
  lbl_AccInf->SetCaption(FormatV(npu("حساب: %s  %s"), accCode, accName));
  cb_AccDets->Items()->Clear();
  // Each detail's key is kept as the item's object pointer. Empty levels are skipped, so an item's
  // index is not its level: with details at levels 2 and 4 the list holds those two and then the
  // account alone.
  for (int level = 1; level <= 5; ++level) {
    const int det = fields_.Int(lines, QStringLiteral("Det%1Key").arg(level).toLatin1().constData());
    if (det <= 0)
      continue;
    code.clear();
    name.clear();
    int detLevel = 0;
    a.GetDetInf(det, code, detLevel, childDigits, dept, name, deptFree);
    cb_AccDets->Items()->AddObject(FormatV(npu("حساب و تفصيلي %d (%s  %s)"), level, code, name),
                                   reinterpret_cast<TObject*>(intptr_t(det)));
  }
  // This item has no key, so the search goes by the account alone. Being added last, it is
  // preselected only when the line has no details.
  cb_AccDets->Items()->AddObject(npu("فقط حساب"), nullptr);
  cb_AccDets->SetItemIndex(0);
  // Debit counts as positive: a credit of 250 gives -250, which the caption shows as 250 with the
  // credit side's word.
  amount_ = fields_.Money(lines, "Deb") - fields_.Money(lines, "Cre");
  curr_ = fields_.Int(lines, "Curr");
  TField* currAmount = fields_.Find(lines, "CurrAmount");
  currAmount_ = fields_.Money(lines, "CurrAmount");
  if (curr_ > 0 && currAmount) {
    int frac = 0, unitCode = 0;
    QString abbrev, currName;
    a.GetCurrUnitInf(curr_, frac, abbrev, currName, unitCode);
    cb_Curr->SetCaption(FormatV(npu("تسويه برحسب \"%s\" انجام شود."), currName));
    cb_Curr->SetVisible(true);
  } else {
    // Without a currency amount field the currency is dropped too, so InLineCurrency stays false
    // and the clearing goes by the main currency.
    curr_ = 0;
  }
  UpdateAmount();
  updateControls();
}

void TCLRFocusedNumSelDlg::UpdateAmount() {
  TAccCltApp& a = npApp();
  int frac = 0, code = 0;
  QString abbrev, name;
  Currency shown = npAbs(amount_);
  if (InLineCurrency()) {
    a.GetCurrUnitInf(curr_, frac, abbrev, name, code);
    // Only the size is taken from the currency amount; the side in the caption still comes from
    // the sign of amount_.
    shown = npAbs(currAmount_);
  } else {
    a.GetMainCurrInf(frac, abbrev, name, code);
  }
  lbl_AmountInf->SetCaption(
      FormatV(npu("مبلغ سطر: %s %s %s"), reconui::MoneyText(shown, frac), name, npSide(amount_)).trimmed());
}

void TCLRFocusedNumSelDlg::updateControls() {
  const bool existing = PickExisting();
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccInf, lbl_AccDets, cb_AccDets, lbl_AmountInf, cb_Curr})
    c->SetEnabled(existing);
}

bool TCLRFocusedNumSelDlg::PickExisting() const { return rg_SetFNumKind->ItemIndex() == 1; }

int TCLRFocusedNumSelDlg::ChosenDetKey() const { return std::max(0, reconui::ChosenKey(cb_AccDets)); }

bool TCLRFocusedNumSelDlg::InLineCurrency() const { return curr_ > 0 && cb_Curr->Visible() && cb_Curr->Checked(); }

// ---- the voucher's own lines ----

TCurArtIncluder::TCurArtIncluder(TClientDataSet* lines, TClientDataSet* nums, const TCLRTransParams& params,
                                 int numKind, const TCLRLineFields& fields)
    : lines_(lines), nums_(nums), params_(params), numKind_(numKind), fields_(fields) {}

// Sums the voucher's own lines per number in entries_, then adds the sums to the numbers list, so
// the remainders there take in lines that are typed but not yet saved.
void TCurArtIncluder::Include() {
  if (!lines_ || !lines_->Active() || !nums_ || !nums_->Active())
    return;
  // The first three characters, the tr_ prefix, are cut off because fields_ puts its own prefix in
  // front.
  const QString column = QString::fromLatin1(CLRNumColumn(numKind_)).mid(3);
  const int editedOrder = fields_.Int(lines_, "Order");
  const int editedCurr = fields_.Int(lines_, "Curr");
  entries_.clear();
  {
    TClientDataSet clone;
    reconui::CloneInOrder(clone, lines_);
    const QByteArray col = column.toLatin1();
    for (clone.First(); !clone.Eof(); clone.Next()) {
      const int num = fields_.Int(&clone, col.constData());
      // The edited line is known by its order and left out, since its amount is the one still to
      // be cleared. Lines without a number have nothing to add to.
      if (fields_.Int(&clone, "Order") == editedOrder || num == 0)
        continue;
      // When clearing in the line's currency, CurrAmount values of different currencies must not
      // be added together.
      if (!params_.MainCurr && fields_.Int(&clone, "Curr") != editedCurr)
        continue;
      if (fields_.Int(&clone, "AccKey") != params_.AccKey)
        continue;
      // The wanted detail may sit at any of the five levels; with no detail key the account alone
      // decides.
      if (params_.DetKey > 0) {
        bool has = false;
        for (int level = 1; level <= 5 && !has; ++level)
          has = fields_.Int(&clone, QStringLiteral("Det%1Key").arg(level).toLatin1().constData()) == params_.DetKey;
        if (!has)
          continue;
      }
      Currency deb, cre;
      if (params_.MainCurr) {
        deb = fields_.Money(&clone, "Deb");
        cre = fields_.Money(&clone, "Cre");
      } else if (fields_.Money(&clone, "Deb") > Currency()) {
        deb = fields_.Money(&clone, "CurrAmount");
      } else {
        cre = fields_.Money(&clone, "CurrAmount");
      }
      auto e = std::find_if(entries_.begin(), entries_.end(), [num](const Entry& x) { return x.Num == num; });
      if (e == entries_.end())
        entries_.push_back({num, deb, cre});
      else {
        e->Deb += deb;
        e->Cre += cre;
      }
    }
  }
  // With logging off the additions are not recorded as changes to be sent, and the numbers list
  // refuses inserts while logging is on. The destructor below restores the setting however the
  // method ends.
  const bool kept = nums_->LogChanges();
  nums_->SetLogChanges(false);
  struct Back {
    TClientDataSet* ds;
    bool kept;
    ~Back() { ds->SetLogChanges(kept); }
  } back{nums_, kept};
  for (const Entry& e : entries_) {
    try {
      if (nums_->Locate(QStringLiteral("clr_Num"), e.Num)) {
        nums_->Edit();
      } else {
        // A number the list does not have starts from zero totals, so the addition below serves
        // new and existing rows alike.
        nums_->Append();
        ForceFieldValue(nums_->FieldByName(QStringLiteral("clr_Num")), e.Num);
        ForceFieldValue(nums_->FieldByName(QStringLiteral("clr_EffDeb")), QVariant::fromValue(Currency()));
        ForceFieldValue(nums_->FieldByName(QStringLiteral("clr_EffCre")), QVariant::fromValue(Currency()));
        if (!params_.MainCurr)
          ForceFieldValue(nums_->FieldByName(QStringLiteral("clr_CurrUnit")), params_.CurrUnit);
      }
      // A number with 500 debit and 200 credit, plus 300 credit from this voucher, becomes 500 and
      // 500: the remainder is 0 and it shows as cleared. With only 100 more credit it is 500 and
      // 300, so RemDebPos is 200, RemCrePos -200, RemDeb 200 and RemCre 0.
      const Currency deb = nums_->FieldByName(QStringLiteral("clr_EffDeb"))->AsCurrency() + e.Deb;
      const Currency cre = nums_->FieldByName(QStringLiteral("clr_EffCre"))->AsCurrency() + e.Cre;
      const Currency rem = deb - cre;
      const auto put = [&](const char* name, const QVariant& v) {
        ForceFieldValue(nums_->FieldByName(QString::fromLatin1(name)), v);
      };
      put("clr_EffDeb", QVariant::fromValue(deb));
      put("clr_EffCre", QVariant::fromValue(cre));
      put("clr_RemDebPos", QVariant::fromValue(rem));
      put("clr_RemCrePos", QVariant::fromValue(Currency() - rem));
      put("clr_RemDeb", QVariant::fromValue(rem > Currency() ? rem : Currency()));
      put("clr_RemCre", QVariant::fromValue(rem < Currency() ? Currency() - rem : Currency()));
      put("clr_IsCleared", rem == Currency());
      put("clr_IncludedInCurArt", true);
      nums_->Post();
    } catch (const Exception&) {
      // The unfinished row is dropped and the loop goes on, so one number that fails does not stop
      // the others.
      nums_->Cancel();
    }
  }
  nums_->First();
}

// ---- the copied line ----

void TTransLineCopier::Copy() {
  const int kept = Screen::Cursor();
  Screen::SetCursor(crHourGlass);
  struct Back {
    int c;
    ~Back() { Screen::SetCursor(c); }
  } back{kept};
  // The source row is read through a clone, because lines_ itself moves on to the new row.
  TClientDataSet source;
  reconui::CloneInOrder(source, lines_);
  source.SetRecNo(lines_->RecNo());
  // Insert puts a row before the current one, so the cursor steps to the next line first. After
  // the last line there is nothing to insert before, and Append is used.
  lines_->Next();
  if (lines_->Eof())
    lines_->Append();
  else
    lines_->Insert();
  for (int i = 0; i < source.Fields().Count(); ++i) {
    TField* from = source.Fields()[i];
    // Calculated fields, auto-increment keys and empty values are passed over, so the new row
    // keeps what a fresh row has there.
    if (from->FieldKind != TFieldKind::fkData || from->DataType() == TFieldType::ftAutoInc || from->IsNull() ||
        npKeptOut(from->FieldName, numColumn_))
      continue;
    TField* to = lines_->FindField(from->FieldName);
    if (!to || to->ReadOnly || to->FieldKind != TFieldKind::fkData)
      continue;
    to->SetValue(from->AsVariant());
  }
  // The sign picks the side: 40 goes to tr_Cre, -40 goes to tr_Deb as 40. The row is not posted
  // here and stays in insert state.
  const bool cre = amount_ > Currency();
  lines_->FieldByName(cre ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"))->SetAsCurrency(npAbs(amount_));
}

// ---- the picker ----

TCLRNumPicker::TCLRNumPicker(int numKind, int currentNum, bool templateLine, bool noCurArt, bool noSplit, TField* field)
    : lines_(field ? dynamic_cast<TClientDataSet*>(field->DataSet()) : nullptr),
      field_(field),
      params_(std::make_unique<TCLRTransParams>()),
      currentNum_(currentNum),
      noCurArt_(noCurArt),
      noSplit_(noSplit) {
  // Cloning and splitting need a client dataset, so a null field or one of another dataset is
  // refused before anything else is set up.
  if (!lines_)
    throw Exception(QStringLiteral("Sys Error: the clearing number picker needs a line's number field"));
  // Kinds outside 0 to 2 are pulled to the nearest one: -1 becomes 0 and 5 becomes 2.
  params_->NumKind = std::clamp(numKind, 0, 2);
  params_->NumColumn = QString::fromLatin1(CLRNumColumn(params_->NumKind));
  if (templateLine)
    fields_.Prefix = QStringLiteral("tro_");
}

TCLRNumPicker::~TCLRNumPicker() = default;

void TCLRNumPicker::PickClearingNumberForField(int numKind, const QString& text, bool templateLine, bool noCurArt,
                                               bool noSplit, TField* field) {
  TCLRNumPicker picker(numKind, DigitsToInt(text), templateLine, noCurArt, noSplit, field);
  picker.Execute();
}

bool TCLRNumPicker::Execute() {
  bool existing = false;
  int detKey = 0;
  bool inCurr = false;
  // The second lambda copies the answers into locals; params_ is changed only once the dialog is
  // accepted with an existing number chosen.
  if (!RunDialog<TCLRFocusedNumSelDlg>(
          [&](TCLRFocusedNumSelDlg* d) { d->InitDialog(params_->NumKind, lines_, fields_); },
          [&](TCLRFocusedNumSelDlg* d) {
            existing = d->PickExisting();
            detKey = d->ChosenDetKey();
            inCurr = d->InLineCurrency();
          }))
    return false;
  if (!existing)
    return AssignNewNumber();
  TCLRTransParams& p = *params_;
  p.SetAccountByKey(fields_.Int(lines_, "AccKey"));
  if (detKey > 0)
    p.SetDetailByKey(detKey);
  else
    p.SetDetailByKey(0);
  // MainCurr decides which amounts are compared and summed from here on, so the unit is set only
  // when it is false.
  p.MainCurr = !inCurr;
  p.CurrUnit = inCurr ? fields_.Int(lines_, "Curr") : 0;
  p.IncludeCleared = false;
  p.IncludeWithoutNum = false;
  return PickExistingNumber();
}

void TCLRNumPicker::setNumber(int num) {
  npEdit(lines_);
  field_->SetAsInteger(num);
}

// The user is asked first because the request uses up a number even if the voucher is never saved.
// The field is written only after a positive answer, so a failed request leaves the line as it
// was.
bool TCLRNumPicker::AssignNewNumber() {
  const QString kind = TCLRTransParams::NumKindName(params_->NumKind);
  if (ShowMessageDlg(FormatV(npu("تاييد اختصاص يک %s جديد.\r\rتوجه: شماره تخصيص يافته، پس از تاييد اين پيغام هرگز براي "
                                 "رخداد ديگري بکار نخواهد رفت – \rحتي اگر سند يا برگه را ذخيره ننماييد."),
                             kind),
                     mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  TAccCltApp& a = npApp();
  auto doc = a.CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("FNumKind"), params_->NumKind);
  a.SendRequest(NewCLRNumReqNo, *doc);
  const int num = GetXMLAttrInt(doc->documentElement(), QStringLiteral("NewFNum"));
  if (num <= 0)
    throw Exception(QStringLiteral("Sys Error: request 313 answered no number"));
  setNumber(num);
  currentNum_ = num;
  return true;
}

bool TCLRNumPicker::PickExistingNumber() {
  TCLRTransParams& p = *params_;
  if (!noCurArt_) {
    // The edited voucher's key goes into the parameters because its lines are counted as they
    // stand now; counting the saved ones as well would double them. A voucher without a key gives
    // 0.
    TClientDataSet* master = lines_->MasterDataSet();
    TField* art = master ? master->FindField(QStringLiteral("art_Key")) : nullptr;
    p.ExcludedArtKey = art && !art->IsNull() ? art->AsInteger() : 0;
  }
  const Currency own = fields_.Money(lines_, "Deb") - fields_.Money(lines_, "Cre");
  Currency amount = own;
  if (!p.MainCurr) {
    const Currency curr = npAbs(fields_.Money(lines_, "CurrAmount"));
    // The currency amount takes its sign from the main amount: a credit line with CurrAmount 30
    // gives -30.
    amount = own > Currency() ? curr : Currency() - curr;
  }
  int num = currentNum_;
  Currency rem;
  // num goes in as the current number and comes back as the chosen one, with its remainder in rem.
  // On cancel the field and currentNum_ stay as they were.
  if (!TClearingFrame::PickClearingNumber(this, num, amount, rem))
    return false;
  currentNum_ = num;
  // The number must be in the field before SplitLine, which posts the line and then copies it
  // without that number.
  setNumber(num);
  SplitLine(rem);
  return true;
}

void TCLRNumPicker::SplitLine(Currency r) {
  if (noSplit_ || !params_->MainCurr)
    return;
  TField* deb = fields_.Find(lines_, "Deb");
  TField* cre = fields_.Find(lines_, "Cre");
  if (!deb || !cre || deb->ReadOnly || cre->ReadOnly)
    return;
  // l is credit-positive and r debit-positive, so equal signs mean the line reduces the remainder.
  // A split needs that and a remainder smaller than the line: for a credit of 100, r = 60 splits,
  // while r = 100, 150 or -60 does not.
  const Currency l = fields_.Money(lines_, "Cre") - fields_.Money(lines_, "Deb");
  const Currency zero;
  if (r == zero || l == zero || (r > zero) != (l > zero) || !(npAbs(r) < npAbs(l)))
    return;
  int frac = 0, code = 0;
  QString abbrev, name;
  npApp().GetMainCurrInf(frac, abbrev, name, code);
  if (ShowMessageDlg(
          FormatV(npu("مانده شماره موکد انتخاب شده کمتر از مبلغ سطر جاري است. سطر جاري به دو سطر افراز خواهد "
                      "شد.\r\r مبلغ سطر جاري به %s تبديل خواهد شد.\rيک سطر جديد بدون شماره موکد با مبلغ %s "
                      "ايجاد خواهد شد. آيا تاييد ميکنيد؟"),
                  reconui::MoneyText(npAbs(r), frac), reconui::MoneyText(npAbs(l - r), frac)),
          mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // A pending edit is posted first, so the number and the typed values are stored in the row
  // before it is cut and cloned. Answering No above keeps the number and leaves the amount whole.
  if (lines_->State() == TDataSetState::dsEdit || lines_->State() == TDataSetState::dsInsert)
    lines_->Post();
  lines_->Edit();
  if (l > zero)
    cre->SetAsCurrency(r);
  else
    deb->SetAsCurrency(zero - r);
  lines_->Post();
  // With l = 100 and r = 60 the line keeps a credit of 60 and the copy gets 40, again a credit.
  // For a debit line, l = -100 and r = -60 give -40, a debit of 40.
  TTransLineCopier(lines_, l - r, params_->NumColumn).Copy();
}

// Relies on the account, detail and currency that Execute has put into params_, so it belongs
// after that step.
void TCLRNumPicker::MarkCurrentVoucherNumbers(TClientDataSet* nums) {
  if (noCurArt_)
    return;
  TCurArtIncluder(lines_, nums, *params_, params_->NumKind, fields_).Include();
}

void InstallCLRNumPicker() {
  // The present hooks are fetched and set again with one member replaced, so handlers installed
  // earlier stay. The hook serves voucher lines: templateLine is passed as false.
  TArtLineHooks hooks = ArtLineHooks();
  hooks.PickClearingNum = [](int kind, TField* field, const QString& text, bool noCurArt, bool noSplit) {
    TCLRNumPicker::PickClearingNumberForField(kind, text, false, noCurArt, noSplit, field);
  };
  SetArtLineHooks(std::move(hooks));
}
