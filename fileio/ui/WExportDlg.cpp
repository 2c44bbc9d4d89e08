/*
 * Runs the dialogs that come before an export and before totalling an exported file. The export
 * dialog asks for a path and builds one frame for each variable of the method; the sales variant
 * adds options for summing small deals and for a goods level. Each static Execute fills its dialog
 * in the first callback and reads it in the second. Entries are checked in the close query, where
 * an error keeps the dialog open, and variable values reach the caller's objects only after the
 * checks pass.
 */
#include "fileio/ui/WExportDlg.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "fileio/WExpVar.h"
#include "fileio/ui/WExpDlgs.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QFileInfo>

namespace {

struct TKindTexts {
  const char* Caption;
  const char* Filter;
  const char* Ext;
};
// The position in the table is the kind number that kindTexts looks up, so the rows must keep this
// order.
const TKindTexts kKinds[] = {
    {"صدور اطلاعات به فايل DBF", "DBF Files (*.dbf)|*.dbf|Any File|*.*", "dbf"},
    {"صدور اطلاعات به فايل Text", "Text Files (*.txt)|*.txt|Any File|*.*", "txt"},
    {"صدور اطلاعات به فايل Access", "Access Files (*.mdb)|*.mdb|Any File|*.*", "mdb"},
};
// Out-of-range kinds are clamped instead of reading past the table: -1 takes the DBF texts, and
// anything above 2 takes the Access texts.
const TKindTexts& kindTexts(int kind) { return kKinds[std::min(std::max(kind, 0), 2)]; }

constexpr int kWidth = 460;
constexpr int kFrameHeight = 64;
constexpr int kSecondEdit = 30;  // the aggregate's row

}  // namespace

VIVUR_DEFINE_CLASS(TWExpVarRunFrame, TPanel, nullptr, [](TClassBuilder<TWExpVarRunFrame>&) {})
VIVUR_DEFINE_CLASS(TWExportDlg, TForm, nullptr, [](TClassBuilder<TWExportDlg>&) {})
VIVUR_DEFINE_CLASS(TSalesExportDlg, TWExportDlg, nullptr, [](TClassBuilder<TSalesExportDlg>&) {})
VIVUR_DEFINE_CLASS(TSumTTMSDlg, TForm, nullptr, [](TClassBuilder<TSumTTMSDlg>&) {})

// ---- one variable

void TWExpVarRunFrame::Setup(const TWExpVar& v) {
  const bool agg = v.TakesTwoPositions();
  lbl_Name = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Name"));
  lbl_Name->SetBounds(230, 4, 200, 20);
  lbl_Name->SetCaption(v.Desc);
  lbl_Value = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Value"));
  lbl_Value->SetBounds(230, 30, 120, 20);
  lbl_Value->SetCaption(agg ? u8("مقدار جاري: ") : u8("مقدار متغير: "));
  // One edit is made, according to the variable's type. Store chooses by the same IsNumeric test,
  // so the type must not change while the dialog is open.
  if (v.IsNumeric()) {
    edt_NumValue = MakeExpNumEdit(this, this, "edt_NumValue", 9);
    edt_NumValue->SetBounds(10, 26, 210, 24);
    edt_NumValue->SetAsFloat(v.NumValue);
  } else {
    edt_StrValue = MakeControl<TEdit>(this, this, QStringLiteral("edt_StrValue"));
    edt_StrValue->SetBounds(10, 26, 210, 24);
    edt_StrValue->SetText(v.StrValue);
  }
  if (agg) {
    lbl_AggValue = MakeControl<TLabel>(this, this, QStringLiteral("lbl_AggValue"));
    lbl_AggValue->SetBounds(230, 30 + kSecondEdit, 120, 20);
    lbl_AggValue->SetCaption(u8("جمع مقادیر قبلی: "));
    edt_AggValue = MakeExpNumEdit(this, this, "edt_AggValue", 9);
    edt_AggValue->SetBounds(10, 26 + kSecondEdit, 210, 24);
    edt_AggValue->SetAsFloat(v.AggValue);
  }
  // The final height depends on the variable: 64 + 30 = 94 with the second edit, 64 - 5 = 59
  // without it. Prepare reads it to place the next frame.
  SetHeight(agg ? kFrameHeight + kSecondEdit : kFrameHeight - 5);
}

void TWExpVarRunFrame::Store(TWExpVar& v) const {
  if (!v.IsNumeric()) {
    v.StrValue = edt_StrValue->GetText();
    return;
  }
  v.NumValue = double(edt_NumValue->GetAsFloat());
  // The second edit exists only for variables that take two positions; for the others AggValue is
  // left as it was.
  if (edt_AggValue)
    v.AggValue = double(edt_AggValue->GetAsFloat());
}

// ---- the run dialog

void TWExportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kWidth, 420);
  lbl_ExpDef = MakeControl<TLabel>(this, this, QStringLiteral("lbl_ExpDef"));
  lbl_ExpDef->SetBounds(10, 8, kWidth - 20, 20);
  edt_FilePath = MakeControl<TEdit>(this, this, QStringLiteral("edt_FilePath"));
  edt_FilePath->SetBounds(50, 34, kWidth - 60, 24);
  btn_Browse = MakeControl<TButton>(this, this, QStringLiteral("btn_Browse"));
  btn_Browse->SetBounds(10, 34, 34, 24);
  btn_Browse->SetCaption(QStringLiteral("..."));
  btn_Browse->OnClick = [this](TObject*) { Browse(); };
  sb_ExpVars = MakeControl<TScrollBox>(this, this, QStringLiteral("sb_ExpVars"));
  sb_ExpVars->SetBounds(10, 66, kWidth - 20, 200);
  AddOkCancel(this, kWidth, 420, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Expects a freshly built dialog, because frames are added to those already there. With null vars
// no frames are made, so TakeEntries later has nothing to store and does not touch vars_.
void TWExportDlg::Prepare(int kind, const QString& methodName, TWExpVarComp* vars, const QString& filePath) {
  kind_ = kind;
  vars_ = vars;
  SetCaption(u8(kindTexts(kind).Caption));
  lbl_ExpDef->SetCaption(u8("روش صدور: ") + methodName);
  edt_FilePath->SetText(filePath);
  int top = 0;
  const int count = vars ? vars->ExpVars()->Count() : 0;
  for (int i = 0; i < count; ++i) {
    // Two plain variables followed down the box: the first frame takes 0 to 59, the line is drawn
    // at 61 and the second frame starts at 65. The separator is skipped before the first frame, so
    // the box does not open with a line.
    if (i > 0) {
      // A line between two variables.
      auto* line = MakeControl<TBevel>(this, sb_ExpVars, QStringLiteral("bvl_%1").arg(i));
      line->SetBounds(4, top + 2, kWidth - 48, 2);
      top += 6;
    }
    auto* f = MakeControl<TWExpVarRunFrame>(this, sb_ExpVars, QStringLiteral("FRM%1").arg(i + 1));
    // This height is provisional. Setup replaces it, which is why top moves on by f->Height()
    // afterwards and not by kFrameHeight.
    f->SetBounds(0, top, kWidth - 44, kFrameHeight);
    f->Setup(*vars->ExpVars()->Items(i));
    top += f->Height();
    frames_.push_back(f);
  }
}

// Trimming makes a path of blanks count as empty in CheckEntries and gives the same path to the
// checks, the questions and the caller.
QString TWExportDlg::FilePath() const { return edt_FilePath->GetText().trimmed(); }

void TWExportDlg::Browse() {
  const TKindTexts& k = kindTexts(kind_);
  TOpenDialog d(nullptr);
  d.SetTitle(u8("انتخاب يک فايل Text يا DBF"));
  d.SetFilter(QString::fromLatin1(k.Filter));
  d.SetDefaultExt(QString::fromLatin1(k.Ext));
  d.SetFileName(FilePath());
  if (d.Execute())
    edt_FilePath->SetText(d.FileName());
}

void TWExportDlg::CheckEntries() {
  const QString path = FilePath();
  if (path.isEmpty())
    throw Exception(u8(SNoFilePath));
  // A text export may name a new file, while the other kinds need a file already at the path.
  if (kind_ != ekText && !QFileInfo::exists(path))
    throw Exception(u8(SFileNotFound).arg(path));
}

void TWExportDlg::TakeEntries() {
  // Frame i belongs to variable i, as Prepare built them, so the variable list must keep its order
  // and length while the dialog is open.
  for (size_t i = 0; i < frames_.size(); ++i)
    frames_[i]->Store(*vars_->ExpVars()->Items(int(i)));
}

void TWExportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing in another way than by OK passes without checks, and the variables keep their old
  // values.
  if (ModalResult() != mrOk)
    return;
  // CheckEntries reports a bad entry by throwing. Turning that into a message here keeps the
  // dialog open, so the user can correct the entry.
  try {
    CheckEntries();
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
    return;
  }
  // Asked only when a text file would really be replaced: text kind, Replace mode and an existing
  // file. Any answer but Yes returns to the dialog, where another path can be given.
  if (kind_ == ekText && FileMode == TExpFileMode::Replace && QFileInfo::exists(FilePath()) &&
      ShowMessageDlg(u8(SReplaceTextFile).arg(FilePath()), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) {
    CanClose = false;
    return;
  }
  // Stored last, so a refused close leaves the caller's variables untouched.
  TakeEntries();
}

bool TWExportDlg::Execute(int kind, const QString& methodName, TWExpVarComp* vars, QString& filePath,
                          TExpFileMode mode) {
  return RunDialog<TWExportDlg>(
      [&](TWExportDlg* d) {
        d->Prepare(kind, methodName, vars, filePath);
        // Prepare does not use the mode; the close query reads it when deciding whether to ask
        // about replacing a file.
        d->FileMode = mode;
      },
      [&](TWExportDlg* d) { filePath = d->FilePath(); });
}

// ---- the sales export's options

void TSalesExportDlg::AfterConstruction() {
  TWExportDlg::AfterConstruction();
  // The base class has laid out a form 420 high with its buttons, so the form is enlarged and the
  // buttons moved down to 520 - 38 = 482. The variables box ends at 266, and the options fill the
  // room from 276 on.
  SetClientHeight(520);
  btn_OK->SetTop(520 - 38);
  btn_Cancel->SetTop(520 - 38);
  auto check = [this](const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(this, this, QString::fromLatin1(name));
    c->SetBounds(10, top, kWidth - 20, 22);
    c->SetCaption(u8(caption));
    c->OnClick = [this](TObject*) { optionsChanged(); };
    return c;
  };
  cb_SumLTP = check("cb_SumLTP", "تجمیع معاملات کمتر از مبلغ معین (مقابل)", 276);
  edt_LTPValue = MakeExpNumEdit(this, this, "edt_LTPValue", 0);
  edt_LTPValue->SetBounds(10, 302, 200, 24);
  edt_LTPValue->SetAllowNegative(false);
  cb_SumNonFirms = check("cb_SumNonFirms", "تجمیع فقط برای معاملات با اشخاص حقیقی", 330);
  cb_ExportParentMats = check("cb_ExportParentMats", "صدور کالاها و خدمات یک سطح خاص", 360);
  lbl_MatLevel = MakeControl<TLabel>(this, this, QStringLiteral("lbl_MatLevel"));
  lbl_MatLevel->SetBounds(220, 390, 60, 20);
  lbl_MatLevel->SetCaption(u8("سطح"));
  edt_MatLevel = MakeExpNumEdit(this, this, "edt_MatLevel", 0);
  edt_MatLevel->SetBounds(10, 386, 200, 24);
  edt_MatLevel->SetAllowNegative(false);
  optionsChanged();
}

// The amount and the non-firms option apply only while small deals are summed. Enabled is tested
// as well as Checked, so both stay off when Prepare has disabled summing for ekCostNoAgg.
void TSalesExportDlg::optionsChanged() {
  const bool sum = cb_SumLTP->Checked();
  edt_LTPValue->SetEnabled(sum && cb_SumLTP->Enabled());
  cb_SumNonFirms->SetEnabled(sum && cb_SumLTP->Enabled());
  edt_MatLevel->SetEnabled(cb_ExportParentMats->Checked());
}

void TSalesExportDlg::Prepare(int kind, const QString& methodName, TWExpVarComp* vars, const QString& filePath) {
  // The cost export keeps no variables and no goods level.
  const bool cost = kind == ekCost || kind == ekCostNoAgg;
  // Passing null for a cost export means that no frames are built and the caller's variables are
  // not written on OK.
  TWExportDlg::Prepare(kind, methodName, cost ? nullptr : vars, filePath);
  sb_ExpVars->SetVisible(!cost);
  cb_ExportParentMats->SetVisible(!cost);
  lbl_MatLevel->SetVisible(!cost);
  edt_MatLevel->SetVisible(!cost);
  if (kind == ekCostNoAgg) {
    cb_SumLTP->SetChecked(false);
    cb_SumLTP->SetEnabled(false);
  }
  optionsChanged();
}

// Call it after Prepare, whose disabled and hidden controls decide which flags are accepted: with
// ekCostNoAgg an incoming SumLTP of true is dropped, and a cost export drops ExportParentMats.
void TSalesExportDlg::SetOptions(const TTTMSOptions& o) {
  cb_SumLTP->SetChecked(o.SumLTP && cb_SumLTP->Enabled());
  edt_LTPValue->SetAsFloat(o.LTPValue);
  cb_SumNonFirms->SetChecked(o.SumNonFirms);
  cb_ExportParentMats->SetChecked(o.ExportParentMats && cb_ExportParentMats->Visible());
  edt_MatLevel->SetAsInteger(o.MatLevel);
  optionsChanged();
}

TTTMSOptions TSalesExportDlg::Options() const {
  TTTMSOptions o;
  // The two main flags are masked again when read. LTPValue, SumNonFirms and MatLevel come back as
  // entered even when their option is off, so a caller has to test the flag before using them.
  o.SumLTP = cb_SumLTP->Checked() && cb_SumLTP->Enabled();
  o.LTPValue = double(edt_LTPValue->GetAsFloat());
  o.SumNonFirms = cb_SumNonFirms->Checked();
  o.ExportParentMats = cb_ExportParentMats->Checked() && cb_ExportParentMats->Visible();
  o.MatLevel = edt_MatLevel->GetAsInteger();
  return o;
}

void TSalesExportDlg::CheckEntries() {
  // The base checks go first, so a missing path is reported before a bad option. A value is
  // checked only if its option is on: levels 1 and 20 pass while 0 and 21 are refused, and an
  // amount of 0 is refused.
  TWExportDlg::CheckEntries();
  const TTTMSOptions o = Options();
  if (o.ExportParentMats && (o.MatLevel < 1 || o.MatLevel > 20))
    throw Exception(u8(SMatLevelRange));
  if (o.SumLTP && o.LTPValue <= 0)
    throw Exception(u8(SNoLTPValue));
}

bool TSalesExportDlg::Execute(int kind, const QString& methodName, TWExpVarComp* vars, QString& filePath,
                              TTTMSOptions& options) {
  return RunDialog<TSalesExportDlg>(
      [&](TSalesExportDlg* d) {
        d->Prepare(kind, methodName, vars, filePath);
        d->SetOptions(options);
      },
      [&](TSalesExportDlg* d) {
        filePath = d->FilePath();
        options = d->Options();
      });
}

// ---- totalling an exported file

void TSumTTMSDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kWidth, 220);
  SetCaption(u8("سرجمع کردن فایل Access حاوی اطلاعات فروش (TTMS)"));
  edt_FilePath = MakeControl<TEdit>(this, this, QStringLiteral("edt_FilePath"));
  edt_FilePath->SetBounds(10, 10, kWidth - 20, 24);
  rg_SumMode = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_SumMode"));
  rg_SumMode->SetBounds(10, 42, kWidth - 20, 74);
  rg_SumMode->SetCaption(u8(" نحوه محاسبه سرجمع "));
  // The order of these lines defines the mode number handed to TSalesSumTTMS: 0 totals by goods
  // and customer, 1 by customer alone. The goods name can be entered only in mode 1.
  rg_SumMode->Items()->SetText(u8("سرجمع بر حسب کالا و مشتري\nسرجمع برحسب مشتري"));
  rg_SumMode->SetItemIndex(0);
  rg_SumMode->OnClick = [this](TObject*) { modeChanged(); };
  lbl_MatName = MakeControl<TLabel>(this, this, QStringLiteral("lbl_MatName"));
  lbl_MatName->SetBounds(kWidth - 130, 128, 120, 20);
  lbl_MatName->SetCaption(u8("نام کالا (سرجمع)"));
  edt_MatName = MakeControl<TEdit>(this, this, QStringLiteral("edt_MatName"));
  edt_MatName->SetBounds(10, 124, kWidth - 150, 24);
  AddOkCancel(this, kWidth, 220, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  modeChanged();
}

void TSumTTMSDlg::modeChanged() { edt_MatName->SetEnabled(rg_SumMode->ItemIndex() == 1); }

void TSumTTMSDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  QString message;
  // The first problem found is the one shown, the path before the goods name. The name is required
  // in mode 1 alone, and its message reuses the label's caption so the two texts agree.
  if (edt_FilePath->GetText().trimmed().isEmpty())
    message = u8(SNoAccessFileName);
  else if (rg_SumMode->ItemIndex() == 1 && edt_MatName->GetText().trimmed().isEmpty())
    message = u8("%1 تعيين نشده است.").arg(lbl_MatName->Caption());
  if (message.isEmpty())
    return;
  ShowMessageDlg(message, mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool TSumTTMSDlg::Execute(QString& fileName, int& mode, QString& goodsName) {
  return RunDialog<TSumTTMSDlg>(
      [&](TSumTTMSDlg* d) {
        d->edt_FilePath->SetText(fileName);
        d->rg_SumMode->SetItemIndex(mode);
        d->edt_MatName->SetText(goodsName);
        // Called directly, so that the goods name edit matches the mode just set without waiting
        // for a click on the group.
        d->modeChanged();
      },
      [&](TSumTTMSDlg* d) {
        fileName = d->edt_FilePath->GetText().trimmed();
        mode = d->rg_SumMode->ItemIndex();
        goodsName = d->edt_MatName->GetText().trimmed();
      });
}

// The path is taken by value, so a different file chosen in the dialog does not reach the caller.
// False means the dialog was not accepted and nothing was totalled.
bool SumSalesTTMSFile(QString fileName) {
  int mode = 0;
  QString goodsName;
  if (!TSumTTMSDlg::Execute(fileName, mode, goodsName))
    return false;
  {
    // The inner block ends before the message, so the old cursor is back when the message appears.
    // Finally restores it on an exception from Run as well; that exception then goes to the caller
    // and the closing message is not shown.
    const int cursor = Screen::Cursor();
    Screen::SetCursor(crHourGlass);
    Finally restore{[cursor] { Screen::SetCursor(cursor); }};
    TSalesSumTTMS().Run(fileName, mode, goodsName);
  }
  ShowMessageDlg(u8(SSumTTMSDone), mtInformation, MsgBtn(mbOK));
  return true;
}
