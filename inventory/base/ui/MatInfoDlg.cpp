/*
 * Shows the particulars of one goods or service item in a modal dialog of tabs. Execute settles
 * the item's key, builds the dialog and has LoadInfo run the loaders. loadMain must come first,
 * because it sets the code, kind, unit decimals, price method and batch flag that the later
 * loaders and the key handling rely on. The warehouse tab is added while loading, for operational
 * goods, and its frame takes its figures from TMatInfoCalcer. The picture and replacement frames
 * are read when their tabs are first shown. Several label lists are matched to their data by
 * position, so tables, queries and loops must change together.
 */
#include "inventory/base/ui/MatInfoDlg.h"

#include "accounting/accounts/ui/InfoDlgs.h"
#include "client/AccHU.h"
#include "client/NameSearch.h"
#include "client/SysInf.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/MatImageCDSFrame.h"
#include "inventory/base/ui/MatInfoPrn.h"
#include "inventory/base/ui/MatReplCDSFrame.h"
#include "inventory/base/ui/MatTreeCDSFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseInfoDlg.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"

#include <tuple>

VIVUR_DEFINE_CLASS(TSingleMatTreeFrame, TMatTreeFrame, CreatableFactory<TSingleMatTreeFrame>(),
                   [](TClassBuilder<TSingleMatTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TMatAmountPriceStocksCDSFrame, TLocalCDSFrame, CreatableFactory<TMatAmountPriceStocksCDSFrame>(),
                   [](TClassBuilder<TMatAmountPriceStocksCDSFrame>& b) {
                     // Registers the handler under its name, so the string must follow any
                     // renaming of the method.
                     b.Method("btn_BatchesClick", &TMatAmountPriceStocksCDSFrame::btn_BatchesClick);
                   })
VIVUR_DEFINE_CLASS(TMatInfoDlg, TForm, CreatableFactory<TMatInfoDlg>(), [](TClassBuilder<TMatInfoDlg>& b) {
  b.Method("btn_DelFromSetsClick", &TMatInfoDlg::btn_DelFromSetsClick);
  b.Method("btn_PrintClick", &TMatInfoDlg::btn_PrintClick);
  b.Method("ts_MatImageShow", &TMatInfoDlg::ts_MatImageShow);
  b.Method("ts_MatReplShow", &TMatInfoDlg::ts_MatReplShow);
  b.Method("FormKeyDown", &TMatInfoDlg::FormKeyDown);
})

namespace {

// Numbers handed to RequireRight: the first before the dialog opens, the second before the item is
// taken out of its sets.
enum : int { FacMatInfo = 432, FacDelFromSets = 409 };
enum : quint16 { MiVkF11 = 122 };
// The outer size of the dialog. Tabs, labels and buttons are placed by arithmetic on these two, so
// a change moves or stretches them together.
constexpr int kMiWidth = 580, kMiHeight = 500;
// The right-to-left mark, an invisible character. Placed after Latin text, digits or a code inside
// a Persian caption, it keeps the neighbouring neutral characters in right-to-left order.
const QChar kMiRLM(0x200F);

// One line count: its label, caption and query; "?" stands for the item's
// subtree pattern.
struct TMatCount {
  // Also the name of the value label, and with "Cap" added that of its caption label. CountLabel
  // searches by it.
  const char* Name;
  const char* Caption;
  // Starts at the column list, without the word "select", and gives the line count first and the
  // document count second, the order in which loadCounts shows them.
  const char* Sql;
};

// The leading blank matters, since the macro is glued to the end of the query text. The escape
// character must be the one EscapeLikeText writes: with "!", a code A_1 has to arrive as A!_1% to
// match A_1 and the codes that begin with it.
#define MAT_LIKE " where mat_Code like ? escape '!'"
// The order fixes the order of the labels on the main tab, and CountLabels is filled and read by
// the same index. The sales query is the odd one: a sales line points to an inventory line or a
// service line, so the item's key is taken from the inventory line and, when that is null, from
// the service line.
const TMatCount kMatCounts[] = {
    {"lbl_InvTrans_Count", "رخدادهاي انبار: ",
     "count(itr_Key) as LineCount, count(distinct(itr_ArtKey)) as DocCount from _InvTranses inner join _Mats on "
     "itr_MatKey = mat_Key" MAT_LIKE},
    {"lbl_InvPreTrans_Count", "رخدادهاي درخواست كالا: ",
     "count(iptr_Key) as LineCount, count(distinct(iptr_InvPreArtKey)) as DocCount from _InvPreTranses inner join "
     "_Mats on iptr_MatKey = "
     "mat_Key" MAT_LIKE},
    {"lbl_InvQrtTrans_Count", "رخدادهاي رسيد موقت: ",
     "count(iqtr_Key) as LineCount, count(distinct(iqtr_InvQrtArtKey)) as DocCount from _InvQrtTranses inner join "
     "_Mats on iqtr_MatKey = "
     "mat_Key" MAT_LIKE},
    {"lbl_SrvTrans_Count", "رخدادهاي انجام خدمات: ",
     "count(srtr_Key) as LineCount, count(distinct(srtr_SrvArtKey)) as DocCount from _SrvTranses inner join _Mats on "
     "srtr_MatKey = "
     "mat_Key" MAT_LIKE},
    {"lbl_SrvPreTrans_Count", "رخدادهاي درخواست خدمات: ",
     "count(srptr_Key) as LineCount, count(distinct(srptr_SrvPreArtKey)) as DocCount from _SrvPreTranses inner join "
     "_Mats on srptr_MatKey = "
     "mat_Key" MAT_LIKE},
    {"lbl_SalesTrans_Count", "رخدادهاي فروش: ",
     "count(str_Key) as LineCount, count(distinct(str_ArtKey)) as DocCount from _SalesTranses left outer join "
     "_InvTranses on str_InvTransKey = "
     "itr_Key left outer join _SrvTranses on str_SrvTransKey = srtr_Key left outer join _Mats on mat_Key = (case when "
     "itr_MatKey is null then srtr_MatKey else itr_MatKey end)" MAT_LIKE},
    {"lbl_ProformaTrans_Count", "رخدادهاي پيشفاكتورها و قراردادها: ",
     "count(prtr_Key) as LineCount, count(distinct(prtr_ProformaKey)) as DocCount from _ProformaTranses inner join "
     "_Mats on prtr_MatKey = "
     "mat_Key" MAT_LIKE},
};
#undef MAT_LIKE

// The other usages, each with one "?" per placeholder set to the item's key.
struct TMatOtherUsage {
  const char* Caption;
  // The first column must be the code and the second the name, as loadOtherUsage reads them by
  // position. Further columns are for sorting only.
  const char* Sql;
  // Must equal the number of "?" in the query, because the key is bound this many times.
  int Params;
};
// The combo query looks for the item both as the main item and as a part, hence two parameters.
// Its join gives one row per part, which "distinct" folds into one, and cm_Order is selected
// because a distinct query can sort only by selected columns.
const TMatOtherUsage kMatOtherUsages[] = {
    {"كالاهاي مركب",
     "distinct cm_Code, cm_Name, cm_Order from _ComboMats left outer join _ComboMatParts on cmp_ComboKey = cm_Key "
     "where (cm_MainMatKey = ?) or (cmp_MatKey = ?) order by cm_Order",
     2},
    {"قوانين مكمل كالاها و خدمات برگههاي فروش",
     "scr_Code, scr_Name from _SalesCompletingRules where scr_ResultMatKey = ? order by scr_Code", 1},
    {"تعرفهها",
     "distinct tar_Code, tar_Name from _TariffLines inner join _Tariffs on tar_Key = tarl_TariffKey where "
     "tarl_MatKey = ? order by tar_Code",
     1},
};

QString miCodeAndName(const TField* code, const TField* name) {
  return code->AsString() + QStringLiteral("  ") + name->AsString();
}

// Makes a label 20 high. The caller stores the returned pointer when the text is to be filled in
// later.
TLabel* miLabel(TComponent* owner, TWinControl* parent, const QString& name, const QString& caption, int left, int top,
                int width) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, left, top, width, 20);
  l->SetCaption(caption);
  return l;
}

// A money column of the free query: its stored ten-thousandths.
Currency miMoney(const TField* f) { return Currency::fromRaw(f->IsNull() ? 0 : f->Value().toLongLong()); }

// An amount of the item's unit, without the formatter's separator marks.
QString miAmountOf(int decimals, Currency value) {
  QString text;
  // The formatter puts its result in text and may mix in character 31 as a mark for its own use. A
  // label would show it as a stray sign, so it is removed below.
  FormatAmountValue(decimals, dsNeutral, text, value);
  return text.remove(QChar(31));
}
// A null amount passes through miMoney and so shows as a formatted zero, unlike a null price,
// which miPrice leaves blank.
QString miAmount(int decimals, const TField* f) { return miAmountOf(decimals, miMoney(f)); }

QString miPriceOf(Currency value) {
  QString text;
  FormatPriceValue(value, text);
  return text.remove(QChar(31));
}
// Blank for null, so that a price that was not entered can be told from a price of zero.
QString miPrice(const TField* f) { return f->IsNull() ? QString() : miPriceOf(miMoney(f)); }

}  // namespace

// ---- the tree ----

void TSingleMatTreeFrame::ShowMat(const QString& code) {
  // Stored before the load because GetExtraCondition builds the tree's filter from it.
  code_ = code;
  LoadTree(-1);
  // The tree also holds the ancestors and the items below, so the item itself is looked up and
  // made current. With an empty code there is nothing to find.
  if (!code.isEmpty())
    JumpToCode(code, true);
}

QString TSingleMatTreeFrame::GetExtraCondition() {
  if (code_.isEmpty())
    return QString();
  // The row's code begins the item's (an ancestor, or the item), or the
  // item's begins the row's (an item under it): two prefix tests with the
  // code as a quoted literal, so no pattern character is involved.
  const QString code = TOrvaVQParams::QuotedText(code_);
  // For the code 0102, the row 01 passes the second test, since the first two characters of 0102
  // are 01. The row 010203 passes the first, since it begins with 0102. The row 0103 fails both.
  // %1 is the length of the plain code, without the quotes, and the quoted code is filled in last,
  // so a percent sign in it is not taken for a placeholder.
  return QStringLiteral("and ((substr(m1.mat_Code, 1, %1) = %2) or (substr(%2, 1, length(m1.mat_Code)) = m1.mat_Code))")
      .arg(code_.size())
      .arg(code);
}

// ---- the dialog ----

void TMatInfoDlg::AfterConstruction() {
  // Builds the controls without reading any data, as the item's key is not known yet. Execute sets
  // the key afterwards and then calls LoadInfo.
  TForm::AfterConstruction();
  SetName(QStringLiteral("MatInfoDlg"));
  SetCaption(u(SMatInfoCaption));
  SetDialogFrame(this, kMiWidth, kMiHeight);
  pc_Info = PlaceControl<TPageControl>(this, this, "pc_Info", 6, 6, kMiWidth - 12, kMiHeight - 56);

  ts_MainInfo = AddPage(this, pc_Info, "ts_MainInfo", "مشخصات اصلي");
  // Pairs a caption with the address of the member that is to receive its value label, so the loop
  // below can both make the label and store it.
  struct Row {
    const char* caption;
    TLabel** value;
    const char* name;
  } rows[] = {{"كد و نام كالا: ", &lbl_Code_Name, "lbl_Code_Name"},
              {"موقعيت در درخت: ", &lbl_TreeState, "lbl_TreeState"},
              {"واحد اصلي: ", &lbl_Unit_Code_Name, "lbl_Unit_Code_Name"},
              {"الگوي عمليات مالي انبار: ", &lbl_MFP_Code_Name, "lbl_MFP_Code_Name"},
              {"روش محاسبه بها: ", &lbl_PriceMethod, "lbl_PriceMethod"},
              {"الگوي عمليات مالي فروش: ", &lbl_MSFP_Code_Name, "lbl_MSFP_Code_Name"},
              {"تفصيلي فروش: ", &lbl_SalesDet_Code_Name, "lbl_SalesDet_Code_Name"}};
  int top = 8;
  for (const Row& r : rows) {
    miLabel(this, ts_MainInfo, QString::fromLatin1(r.name) + QStringLiteral("Cap"), u(r.caption), kMiWidth - 190, top,
            170);
    *r.value = miLabel(this, ts_MainInfo, QString::fromLatin1(r.name), QString(), 10, top, kMiWidth - 210);
    top += 22;
  }
  // Labels are appended in the order of kMatCounts. loadCounts and CountLabel use the same index
  // for both, so nothing else may be pushed into CountLabels.
  for (const TMatCount& c : kMatCounts) {
    miLabel(this, ts_MainInfo, QString::fromLatin1(c.Name) + QStringLiteral("Cap"), u(c.Caption), kMiWidth - 250, top,
            230);
    CountLabels.push_back(miLabel(this, ts_MainInfo, QString::fromLatin1(c.Name), QString(), 10, top, kMiWidth - 270));
    top += 18;
  }
  SingleMatTreeFrame = MakeControl<TSingleMatTreeFrame>(this, ts_MainInfo, QStringLiteral("SingleMatTreeFrame"));
  // The tree takes the height the rows above leave over. Seven rows of 22 and seven of 18 from a
  // start of 8 bring top to 288, so the tree starts at 294 and is 500 - 288 - 110 = 102 high.
  // Further rows shrink it.
  SingleMatTreeFrame->SetBounds(8, top + 6, kMiWidth - 36, kMiHeight - top - 110);

  ts_OthersInfo = AddPage(this, pc_Info, "ts_OthersInfo", "ساير مشخصات");
  // loadMain fills these by position: 0 to 4 are texts, 5 is the price and 6 to 10 are amounts in
  // the item's unit. A row added or moved here needs the same change there.
  static const std::pair<const char*, const char*> others[] = {
      {"lbl_OName", "نام لاتين: "},        {"lbl_PartNum", "شماره فني: "},
      {"lbl_BarCode", "بارکد: "},          {"lbl_Desc", "شرح: "},
      {"lbl_ODesc", "شرح لاتين: "},        {"lbl_NormalUnitPrice", "بهاي عادي: "},
      {"lbl_MinAmount", "حداقل موجودي: "}, {"lbl_MinSAmount", "حداقل موجودي قابل فروش: "},
      {"lbl_CritAmount", "نقطه سفارش: "},  {"lbl_OptAmount", "مقدار بهينه سفارش: "},
      {"lbl_MaxAmount", "حداكثر موجودي: "}};
  top = 8;
  for (const auto& [name, caption] : others) {
    miLabel(this, ts_OthersInfo, QString::fromLatin1(name) + QStringLiteral("Cap"), u(caption), kMiWidth - 210, top,
            190);
    OtherLabels.push_back(miLabel(this, ts_OthersInfo, QString::fromLatin1(name), QString(), 10, top, kMiWidth - 230));
    top += 24;
  }

  // The caption stays empty until LoadInfo knows whether the item is goods or a service. The
  // replacements tab below is treated alike.
  ts_MatImage = AddPage(this, pc_Info, "ts_MatImage", "");

  ts_MatSets = AddPage(this, pc_Info, "ts_MatSets", "کاربرد در مجموعهها");
  lb_Sets = PlaceControl<TListBox>(this, ts_MatSets, "lb_Sets", 10, 10, kMiWidth - 40, kMiHeight - 160);
  msg_DelFromSets = miLabel(this, ts_MatSets, QStringLiteral("msg_DelFromSets"),
                            u("براي حذف يكباره كالا از تمام مجموعهها تكمه مقابل را فشار دهيد  --->"), 130,
                            kMiHeight - 140, kMiWidth - 170);
  btn_DelFromSets = PlaceControl<TBitBtn>(this, ts_MatSets, "btn_DelFromSets", 10, kMiHeight - 144, 110, 28);
  btn_DelFromSets->SetCaption(u("حذف از مجموعهها"));
  btn_DelFromSets->SetHint(u("حذف يكباره حساب از تمام مجموعهها"));
  btn_DelFromSets->SetShowHint(true);
  btn_DelFromSets->OnClick = [this](TObject* s) { btn_DelFromSetsClick(s); };

  ts_OtherUsage = AddPage(this, pc_Info, "ts_OtherUsage", "ساير كاربردها");
  trv_OtherUsage =
      PlaceControl<TTreeView>(this, ts_OtherUsage, "trv_OtherUsage", 10, 10, kMiWidth - 40, kMiHeight - 110);
  trv_OtherUsage->SetReadOnly(true);

  ts_MatRepl = AddPage(this, pc_Info, "ts_MatRepl", "");
  // The picture and the replacements are read when their tab first shows.
  ts_MatImage->OnShow = [this](TObject* s) { ts_MatImageShow(s); };
  ts_MatRepl->OnShow = [this](TObject* s) { ts_MatReplShow(s); };
  // Lets the form see a key before the focused control does. Without it, F11 would not reach
  // FormKeyDown while a grid or tree has the focus.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { FormKeyDown(s, key, shift); };

  btn_Close = PlaceControl<TBitBtn>(this, this, "btn_Close", kMiWidth - 106, kMiHeight - 40, 96, 30);
  btn_Close->SetCaption(u("خروج"));
  btn_Close->SetModalResult(mrCancel);
  // Makes Esc press this button, and its modal result then ends ShowModal.
  btn_Close->SetCancel(true);
  btn_Print = PlaceControl<TBitBtn>(this, this, "btn_Print", kMiWidth - 210, kMiHeight - 40, 96, 30);
  btn_Print->SetCaption(u("چاپ"));
  btn_Print->OnClick = [this](TObject* s) { btn_PrintClick(s); };
  // Hidden until LoadInfo has found the item to be operational goods.
  btn_Print->SetVisible(false);
  pc_Info->SetActivePage(ts_MainInfo);
}

// Finds a count's value label by its name in kMatCounts, or gives null for an unknown name, so the
// caller has to test the result.
TLabel* TMatInfoDlg::CountLabel(const QString& name) const {
  for (size_t i = 0; i < CountLabels.size(); ++i)
    if (name == QString::fromLatin1(kMatCounts[i].Name))
      return CountLabels[i];
  return nullptr;
}

void TMatInfoDlg::LoadInfo() {
  // Must stay first. The counts and the tree need MatCode, the sets need FracCount, and the stock
  // tab needs the kind, the operational flag and the price method. When the item is not found it
  // throws, and none of the rest runs.
  loadMain();
  loadCounts();
  loadSets();
  loadOtherUsage();
  loadStocks();
  SingleMatTreeFrame->ShowMat(MatCode);
  // Only an operational goods item prints.
  btn_Print->SetVisible(MatKind == 1 && Operational);
  const bool service = MatKind == 2;
  ts_MatRepl->SetCaption(u(service ? "خدمات جايگزين" : "کالاهاي جايگزين"));
  ts_MatImage->SetCaption(u(service ? "تصوير خدمت" : "تصوير کالا"));
}

namespace {

// A report frame of a tab, read without its dialog and filling the tab; a
// refusal while it is read ends quietly with the frame freed.
template <class Frame, class Set>
Frame* miTabFrame(TTabSheet* sheet, Set set) {
  // The frame is made without an owner, so until it sits in the tab nothing else would free it.
  // The catch below covers that stretch.
  auto* f = Create<Frame>();
  // The caller's setter must run before PrepareReport, which reads for the item the setter names.
  // A false result becomes Abort, the silent exception, so the user gets no error box from it.
  try {
    set(f);
    if (!f->PrepareReport(false))
      Abort();
    f->SetParent(sheet);
    f->SetAlign(alClient);
    // Part of the dialog: no title bar to close, float or dock it by.
    if (f->pnl_Top)
      f->pnl_Top->SetVisible(false);
    f->SetVisible(true);
  } catch (...) {
    // As the exception goes on, the caller's frame pointer is not assigned and stays null. The
    // next showing of the tab therefore tries again.
    f->Free();
    throw;
  }
  return f;
}

}  // namespace

void TMatInfoDlg::ts_MatImageShow(TObject*) {
  // Reads once: a frame already made is kept when the user comes back to the tab.
  if (!ImageFrame)
    ImageFrame = miTabFrame<TMatImageCDSFrame>(ts_MatImage, [this](TMatImageCDSFrame* f) { f->SetMatKey(MatKey); });
}

// The replacements depend on the kind as well as the key, so both must be set, which LoadInfo has
// done before the dialog is shown.
void TMatInfoDlg::ts_MatReplShow(TObject*) {
  if (!ReplFrame)
    ReplFrame = miTabFrame<TMatReplCDSFrame>(ts_MatRepl, [this](TMatReplCDSFrame* f) { f->SetMat(MatKey, MatKind); });
}

// Keys other than F11 go to the frame of the tab shown. F11 belongs to the dialog, and its meaning
// depends on the modifier and, with Alt, on the tab. Key is set to zero where the key is used up,
// so that no other control acts on it.
void TMatInfoDlg::FormKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  if (Key != MiVkF11) {
    // The frame of the tab shown has its keys as a docked screen has them
    // (Insert, the save and the rest).
    TChildFrame* frame = pc_Info->ActivePage() == ts_MatRepl    ? static_cast<TChildFrame*>(ReplFrame)
                         : pc_Info->ActivePage() == ts_MatImage ? static_cast<TChildFrame*>(ImageFrame)
                                                                : nullptr;
    // Null on the other tabs, and also when the frame of this tab could not be read.
    if (frame)
      frame->FrameKeyDown(Key, Shift);
    return;
  }
  // Tested before the batch keys, since Alt+F11 means something else on this tab: it opens the
  // information of the replacement item in the current row.
  if (pc_Info->ActivePage() == ts_MatRepl && OnlyModifier(Shift, ssAlt)) {
    Key = 0;
    // Stays 0 when there is no current replacement. Execute treats a key of 0 as not chosen and
    // lets the user pick an item.
    int other = 0;
    if (ReplFrame && ReplFrame->DynCDS->Active() && !ReplFrame->DynCDS->IsEmpty())
      other = ReplFrame->DynCDS->FieldByName(QStringLiteral("nmtrp_MatKey2"))->AsInteger();
    // Opens a second dialog on top of this one, which stays open beneath until the new one is
    // closed.
    Execute(other);
    return;
  }
  // Services and non-operational items have no warehouse tab, so the remaining uses of F11 do
  // nothing for them.
  if (!ts_Stocks || !StocksFrame)
    return;
  // The panel is visible just for batch-based items, as set by Load, so its state serves here as
  // the batch flag.
  const bool batches = StocksFrame->pnl_InvBatchBtns->Visible();
  if (OnlyModifier(Shift, -1)) {
    Key = 0;
    pc_Info->SetActivePage(ts_Stocks);
  } else if (batches && OnlyModifier(Shift, ssCtrl)) {
    Key = 0;
    // Goes through the button, so that btn_BatchesClick receives it as the sender and can tell the
    // two reports apart.
    StocksFrame->btn_MatBatches->Click();
  } else if (batches && OnlyModifier(Shift, ssAlt)) {
    Key = 0;
    StocksFrame->btn_StockBatches->Click();
  }
}

void TMatInfoDlg::btn_PrintClick(TObject*) { PrintMatInfo(MatCode); }

void TMatInfoDlg::loadStocks() {
  // For other items ts_Stocks and StocksFrame stay null, which FormKeyDown tests.
  if (MatKind != 1 || !Operational)
    return;
  TAccCltApp& a = RequireInvApp();
  TDateTime start = 0, end = 0;
  // Read here for the year in the tab's caption. The frame's Load asks for the window again and
  // keeps its own copy for the batch reports.
  TMatInfoCalcer::GetFiscalWindow(start, end);
  ts_Stocks = AddPage(this, pc_Info, "ts_Stocks", "");
  ts_Stocks->SetCaption(FormatV(u("انبارها (سال %s) - F11"), FiscalYearTitle(a.SysInf().IsSolar, start)) + kMiRLM);
  try {
    StocksFrame = FillPage<TMatAmountPriceStocksCDSFrame>(this, ts_Stocks, "StocksFrame");
    // The fourth argument asks for exitable prices, which are formed for price method 0. An item
    // without a financial pattern has -1 here and so gets none.
    StocksFrame->Load(MatKey, MatCode, BatchBased, PriceMethod == 0, FracCount);
  } catch (...) {
    // A half-filled tab is not left behind: both pointers are cleared and the page is freed with
    // what it holds, before the error goes on to the caller.
    StocksFrame = nullptr;
    ts_Stocks->Free();
    ts_Stocks = nullptr;
    throw;
  }
  // Keeps the main tab in front after a page has been added.
  pc_Info->SetActivePage(ts_MainInfo);
}

// ---- the stock frame ----

void TMatAmountPriceStocksCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  // The list is worked out, not entered, so the editing buttons inherited from the local frame are
  // hidden. A button the base did not make is passed over.
  for (TToolButton* b : {btn_Add, btn_Insert, btn_Edit, btn_Delete, btn_Copy, btn_Sep1, btn_MoveUp, btn_MoveDown})
    if (b)
      b->SetVisible(false);
  lbl_Local->SetCaption(u("انبارهاي مرتبط با کالا"));
  // Amounts and prices are kept as ready-formatted text, because the decimals depend on the item's
  // unit. fldCurrStAmount keeps the amount as a number beside its text. Load fills these fields by
  // name.
  SetLocalFields({{QStringLiteral("fldStKey"), TFieldType::ftInteger, 0},
                  {QStringLiteral("fldStCode"), TFieldType::ftInteger, 0},
                  {QStringLiteral("fldStName"), TFieldType::ftWideString, 255},
                  {QStringLiteral("fldMstLocation"), TFieldType::ftWideString, 255},
                  {QStringLiteral("fldStAmount"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fldCurrStAmount"), TFieldType::ftCurrency, 0},
                  {QStringLiteral("fldStPrice"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fldExitablePrice"), TFieldType::ftWideString, 60}});
  pnl_Totals = Create<TPanel>(this);
  pnl_Totals->SetName(QStringLiteral("pnl_Totals"));
  pnl_Totals->SetParent(this);
  pnl_Totals->SetAlign(alBottom);
  pnl_Totals->SetHeight(150);
  // Column 0 is the right-hand half of the panel and column 1 the left, as the text runs from
  // right to left.
  struct Row {
    TLabel** value;
    const char* name;
    const char* caption;
    int column, row;
  } rows[] = {{&lbl_SumAmount, "lbl_SumAmount", "جمع موجودي: ", 0, 0},
              {&lbl_SumPrice, "lbl_SumPrice", "جمع بها: ", 1, 0},
              {&lbl_PreRcvRemAmount, "lbl_PreRcvRemAmount", "درخواستهاي ورود: ", 0, 1},
              {&lbl_PreExtRemAmount, "lbl_PreExtRemAmount", "درخواستهاي خروج: ", 1, 1},
              {&lbl_QrtWaitingAmount, "lbl_QrtWaitingAmount", "رسيدهاي موقت در انتظار بازرسي: ", 0, 2},
              {&lbl_QrtConfirmedAmount, "lbl_QrtConfirmedAmount", "رسيدهاي موقت تاييد شده: ", 1, 2},
              {&lbl_ResAmount, "lbl_ResAmount", "رزرو شده: ", 0, 3},
              {&lbl_ResRemain, "lbl_ResRemain", "مانده پس از رزرو: ", 1, 3},
              {&lbl_RemWithPreExt, "lbl_RemWithPreExt", "موجودي با احتساب درخواستهاي خروج: ", 0, 4},
              {&lbl_RemWithPreAll, "lbl_RemWithPreAll", "موجودي با احتساب تمام درخواستها: ", 1, 4},
              {&lbl_ProformaRem, "lbl_ProformaRem", "پيشفاكتورهاي باز: ", 0, 5},
              {&lbl_SellableRem, "lbl_SellableRem", "موجودي قابل فروش: ", 1, 5}};
  for (const Row& r : rows) {
    // Rows are 20 apart from 4, so the sixth starts at 104 and ends at 124, just above the check
    // box at 126. A seventh row would need a higher panel and a lower check box.
    const int left = r.column == 0 ? 280 : 10, top = 4 + r.row * 20;
    TLabel* caption = miLabel(this, pnl_Totals, QString::fromLatin1(r.name) + QStringLiteral("Cap"), u(r.caption),
                              left + 110, top, 160);
    // The caption of the price total is kept as well, so that Load can hide it together with its
    // value.
    if (r.value == &lbl_SumPrice)
      msg_SumPrice = caption;
    *r.value = miLabel(this, pnl_Totals, QString::fromLatin1(r.name), QString(), left, top, 105);
  }
  cb_IncludePreRcv = PlaceCaptioned<TCheckBox>(this, pnl_Totals, "cb_IncludePreRcv",
                                               "با احتساب درخواستهاي ورود و رسیدهای موقت", 10, 126, 300);
  cb_IncludePreRcv->OnClick = [this](TObject* s) { cb_IncludePreRcvClick(s); };
  pnl_InvBatchBtns = Create<TPanel>(this);
  pnl_InvBatchBtns->SetName(QStringLiteral("pnl_InvBatchBtns"));
  pnl_InvBatchBtns->SetParent(this);
  pnl_InvBatchBtns->SetAlign(alBottom);
  pnl_InvBatchBtns->SetHeight(36);
  // Load shows it for batch-based items.
  pnl_InvBatchBtns->SetVisible(false);
  const std::tuple<TBitBtn**, const char*, const char*, int> batchButtons[] = {
      {&btn_MatBatches, "btn_MatBatches", "تفکیک موجودی کالا به بچها Ctrl+F11", 280},
      {&btn_StockBatches, "btn_StockBatches", "تفکیک موجودی انبار به بچها Alt+F11", 10}};
  for (const auto& [button, name, caption, left] : batchButtons) {
    *button = PlaceControl<TBitBtn>(this, pnl_InvBatchBtns, name, left, 4, 260, 28);
    (*button)->SetCaption(u(caption));
    (*button)->OnClick = [this](TObject* s) { btn_BatchesClick(s); };
  }
}

// Serves both buttons. The item button leaves the warehouse key at 0, so the report is not tied to
// one warehouse; the other takes the key from the current row of the list.
void TMatAmountPriceStocksCDSFrame::btn_BatchesClick(TObject* Sender) {
  int stockKey = 0;
  if (Sender == btn_StockBatches) {
    TClientDataSet* ds = LocalCDS();
    if (ds->Active() && !ds->IsEmpty())
      stockKey = ds->FieldByName(QStringLiteral("fldStKey"))->AsInteger();
    // Without a current warehouse the report is not opened, since a key of 0 would turn it into
    // the report of the item button.
    if (stockKey <= 0)
      return;
  }
  TBatchParams params;
  // Ties the report to the fiscal window of the figures in the list. StartDate comes from Load, so
  // Load must have run before.
  params.FYRestricted = true;
  params.FYStartDate = StartDate;
  params.States = bsHasRem;
  params.MatKey = MatKey;
  params.MatCode = MatCode;
  params.StockKey = stockKey;
  OpenBatchReport(&params, 0);
}

void TMatAmountPriceStocksCDSFrame::Load(int matKey, const QString& code, bool showBatchButtons, bool showExitablePrice,
                                         int fracCount) {
  TAccCltApp& a = RequireInvApp();
  pnl_InvBatchBtns->SetVisible(showBatchButtons);
  // Kept for later: ShowTotals needs the key and the decimals, and the batch reports need the key
  // and the code.
  MatKey = matKey;
  MatCode = code;
  FracCount = fracCount;
  // In this mode the price column, the exitable column and the price total are all left out.
  const bool quantityOnly = a.IsNonFinInvReps();
  ShowExitablePrice = showExitablePrice && !quantityOnly;
  // Cleared because the loop below adds to them. A second Load would otherwise count the former
  // item's stock too.
  TotalAmount = TotalPrice = Currency();
  TMatInfoCalcer::GetFiscalWindow(StartDate, EndDate);
  const std::vector<TMatStockRow> rows = TMatInfoCalcer::StockRows(matKey, ShowExitablePrice, StartDate, EndDate);
  TClientDataSet* ds = LocalCDS();
  ds->EmptyDataSet();
  for (const TMatStockRow& r : rows) {
    ds->Append();
    ds->FieldByName(QStringLiteral("fldStKey"))->SetAsInteger(r.StockKey);
    ds->FieldByName(QStringLiteral("fldStCode"))->SetAsInteger(r.StockCode);
    ds->FieldByName(QStringLiteral("fldStName"))->SetAsString(r.StockName);
    ds->FieldByName(QStringLiteral("fldMstLocation"))->SetAsString(r.Location);
    ds->FieldByName(QStringLiteral("fldStAmount"))->SetAsString(miAmountOf(FracCount, r.Amount));
    ds->FieldByName(QStringLiteral("fldCurrStAmount"))->SetAsCurrency(r.Amount);
    ds->FieldByName(QStringLiteral("fldStPrice"))->SetAsString(miPriceOf(r.Price));
    // Blank, not zero, when the share could not be formed or was not asked for.
    ds->FieldByName(QStringLiteral("fldExitablePrice"))->SetAsString(r.HasExitable ? miPriceOf(r.Exitable) : QString());
    ds->Post();
    TotalAmount += r.Amount;
    TotalPrice += r.Price;
  }
  // The set of columns depends on the item and on the quantity-only mode, so it is built anew with
  // each load.
  dbg_ExprVars->Columns()->Clear();
  AddListColumns({{"fldStCode", "کد انبار", 60},
                  {"fldStName", "نام انبار", 150},
                  {"fldMstLocation", "محل نگهداري", 110},
                  {"fldStAmount", "مقدار موجودي", 90}});
  if (!quantityOnly)
    AddListColumns({{"fldStPrice", "بهاي موجودي", 90}});
  if (ShowExitablePrice)
    AddListColumns({{"fldExitablePrice", "بهاي قابل خروج", 85}});
  if (!dbg_ExprVars->DataSource())
    dbg_ExprVars->SetDataSource(LocalDSrc);
  ds->First();
  msg_SumPrice->SetVisible(!quantityOnly);
  lbl_SumPrice->SetVisible(!quantityOnly);
  // Comes last because the derived figures start from the TotalAmount summed above.
  ShowTotals();
}

// Joins the summed stock with the pending amounts. The total is passed in as a figure, so the
// numbers below agree with the rows listed.
void TMatAmountPriceStocksCDSFrame::ShowTotals() {
  const TMatPendingAmounts p = TMatInfoCalcer::GetPendingAmounts(MatKey);
  const TMatStockFigures f = TMatInfoCalcer::Figures(TotalAmount, p);
  lbl_SumPrice->SetCaption(miPriceOf(TotalPrice));
  const std::pair<TLabel*, Currency> amounts[] = {{lbl_SumAmount, TotalAmount},
                                                  {lbl_PreRcvRemAmount, p.PreRcv},
                                                  {lbl_PreExtRemAmount, p.PreExt},
                                                  {lbl_QrtWaitingAmount, p.QrtWaiting},
                                                  {lbl_QrtConfirmedAmount, p.QrtConfirmed},
                                                  {lbl_ResAmount, p.Reserved},
                                                  {lbl_ResRemain, f.ResRemain},
                                                  {lbl_RemWithPreExt, f.RemWithPreExt},
                                                  {lbl_RemWithPreAll, f.RemWithPreAll},
                                                  {lbl_ProformaRem, p.Proforma}};
  for (const auto& [label, value] : amounts)
    label->SetCaption(miAmountOf(FracCount, value));
  // Both versions of the sellable stock are prepared here, so ticking the check box just swaps the
  // text without another query.
  SellableText = miAmountOf(FracCount, f.SellableRem);
  SellablePreRcvText = miAmountOf(FracCount, f.SellablePreRcvRem);
  // Called directly to fill the label for the present state of the check box, which has had no
  // click yet.
  cb_IncludePreRcvClick(cb_IncludePreRcv);
}

void TMatAmountPriceStocksCDSFrame::cb_IncludePreRcvClick(TObject*) {
  lbl_SellableRem->SetCaption(cb_IncludePreRcv->Checked() ? SellablePreRcvText : SellableText);
}

// Reads the item's row and sets the members the other loaders depend on. The patterns and the
// sales detail are outer joined, since an item may lack them. The unit is inner joined, so an item
// without a matching unit counts as not found.
void TMatInfoDlg::loadMain() {
  TInfoQueries q(RequireInvApp());
  bool found = false;
  // The fields are read by position below. A new column belongs at the end of the list, as
  // mat_MinSAmount at 28 shows, or the numbers after it shift.
  q.Rows(QStringLiteral("mat_Code, mat_Name, mat_CDC, mat_Level, mat_OName, mat_PartNum, mat_Desc, mat_ODesc, "
                        "mat_NormalUnitPrice, mat_MinAmount, mat_CritAmount, mat_OptAmount, mat_MaxAmount, ut_Code, "
                        "ut_Name, ut_FracCount, mfp_Code, mfp_Name, mfp_PriceMethod, mfp_HasStd, mat_BatchBased, "
                        "mat_BarCode, mat_IsService, mat_IsSellable, det_Code, det_Name, msfp_Code, msfp_Name, "
                        "mat_MinSAmount from _Mats inner join _Units on mat_Unit = ut_Num left outer join _Dets on "
                        "mat_SalesDetKey = det_Key left outer join _MatFinPats on mat_FinPatKey = mfp_Key left outer "
                        "join _MatSalesFinPats on mat_SalesFinPatKey = msfp_Key where mat_Key = ?"),
         {MatKey}, [&](TFields& f) {
           found = true;
           MatCode = f[0]->AsString();
           const int cdc = f[2]->AsInteger();
           // Decides whether the warehouse tab and the print button appear.
           Operational = cdc == 0;
           // Holds a kind number, not a yes or no, despite the field's name: 1 is goods and 2 a
           // service in the tests of this dialog.
           MatKind = f[22]->AsInteger();
           // Must be set before the amounts further down are formatted, and loadSets uses it too.
           FracCount = f[15]->AsInteger();
           BatchBased = f[20]->AsBoolean();
           // The kind and the sellability after the name.
           QStringList suffix;
           // Kind 0 adds nothing to the name. With both a kind and the sellable mark, the two are
           // joined by a Persian comma inside one pair of brackets.
           if (MatKind > 0)
             suffix << RequireMatsDD().GetMatKindCaption(MatKind);
           if (f[23]->AsBoolean())
             if (const TDDField* d = RequireMatsDD().dsd_Mats->FindField(QStringLiteral("mat_IsSellable")))
               suffix << d->Desc;
           QString name = miCodeAndName(f[0], f[1]);
           if (!suffix.isEmpty())
             name += QStringLiteral(" (") + suffix.join(u("، ")) + QLatin1Char(')');
           lbl_Code_Name->SetCaption(name);
           lbl_TreeState->SetCaption(InfoLevelText(cdc, f[3]->AsInteger()));
           lbl_Unit_Code_Name->SetCaption(miCodeAndName(f[13], f[14]));
           lbl_SalesDet_Code_Name->SetCaption(f[24]->IsNull() ? u(SMatInfoNotSet) : miCodeAndName(f[24], f[25]));
           lbl_MSFP_Code_Name->SetCaption(f[26]->IsNull() ? u(SMatInfoNotSet) : miCodeAndName(f[26], f[27]));
           if (f[16]->IsNull()) {
             // A value that no test for method 0 can match. Leaving 0 here would make loadStocks
             // ask for exitable prices for an item without a pattern.
             PriceMethod = -1;
             lbl_MFP_Code_Name->SetCaption(u(SMatInfoNotSet));
             lbl_PriceMethod->SetCaption(u(SMatInfoNotSet));
           } else {
             PriceMethod = f[18]->AsInteger();
             lbl_MFP_Code_Name->SetCaption(miCodeAndName(f[16], f[17]));
             QString method = RequireMatFinPatsDD().GetPriceMethodCaption(PriceMethod);
             if (f[19]->AsBoolean())
               method += QLatin1Char(' ') + u("(استاندارد پذير)");
             lbl_PriceMethod->SetCaption(method);
           }
           // Added after both branches above, because each of them overwrites the caption.
           if (BatchBased)
             lbl_MFP_Code_Name->SetCaption(lbl_MFP_Code_Name->Caption() + QLatin1Char(' ') + u("(مبتني بر بچ)"));
           // In the order of the first five labels, not of the query: the bar code, field 21,
           // stands third.
           const TField* texts[] = {f[4], f[5], f[21], f[6], f[7]};
           for (size_t i = 0; i < std::size(texts); ++i)
             OtherLabels[i]->SetCaption(texts[i]->AsString());
           OtherLabels[5]->SetCaption(miPrice(f[8]));
           // Fills labels 6 to 10, with the minimum sellable amount, field 28, in second place as
           // on the tab.
           const TField* amounts[] = {f[9], f[28], f[10], f[11], f[12]};
           for (size_t i = 0; i < std::size(amounts); ++i)
             OtherLabels[6 + i]->SetCaption(miAmount(FracCount, amounts[i]));
           // Ends the reading after this row, as one key names one item.
           return false;
         });
  // The exception leaves through Execute, whose guards restore the cursor and free the dialog, so
  // an empty dialog is not shown.
  if (!found)
    throw Exception(u(SMatNotFound));
}

void TMatInfoDlg::loadCounts() {
  TInfoQueries q(RequireInvApp());
  // The item and every item below it; the code's own "%" and "_" stand for
  // themselves.
  const QVariant subtree = EscapeLikeText(MatCode) + QLatin1Char('%');
  for (size_t i = 0; i < std::size(kMatCounts); ++i) {
    // The pair holds lines first and documents second. As the pattern is a prefix, a group item
    // shows the sum over the items under it.
    const std::pair<int, int> c = q.Counts(QString::fromUtf8(kMatCounts[i].Sql), subtree);
    CountLabels[i]->SetCaption(FormatV(u(SMatInfoLines), c.first, c.second));
  }
}

void TMatInfoDlg::loadSets() {
  TAccCltApp& a = RequireInvApp();
  TInfoQueries q(a);
  lb_Sets->Items()->Clear();
  q.Rows(QStringLiteral("distinct ms_Name, msl_Amount, msl_Desc from _MatSets inner join _MatSetLines on msl_SetKey = "
                        "ms_Key where msl_MatKey = ? order by ms_Name"),
         {MatKey}, [&](TFields& f) {
           const QString desc = f[2]->AsString();
           // The bracket holds the amount in the item's unit and, when the set line has one, its
           // description. An empty description leaves out its label as well.
           lb_Sets->Items()->Add(
               Format(u("%s (مقدار: %s%s)"), {f[0]->AsString(), miAmount(FracCount, f[1]),
                                              desc.isEmpty() ? QString() : FormatV(u(" - شرح: %s"), desc)}));
           return true;
         });
  // Needs at least one set in the list and full use of 2 or 3 in IsSWFullUse. The message and its
  // button are switched together.
  const bool on = lb_Sets->Items()->Count() > 0 && (a.IsSWFullUse(2) || a.IsSWFullUse(3));
  msg_DelFromSets->SetEnabled(on);
  btn_DelFromSets->SetEnabled(on);
}

void TMatInfoDlg::loadOtherUsage() {
  TInfoQueries q(RequireInvApp());
  trv_OtherUsage->Items()->Clear();
  for (const TMatOtherUsage& g : kMatOtherUsages) {
    // Made when the first row arrives, so a group without any usage leaves no empty heading in the
    // tree.
    TTreeNode* root = nullptr;
    QVariantList params;
    for (int i = 0; i < g.Params; ++i)
      params << MatKey;
    q.RowsIfPresent(QString::fromUtf8(g.Sql), params, [&](TFields& f) {
      if (!root) {
        root = trv_OtherUsage->Items()->AddChild(nullptr, u(g.Caption));
        root->SetImageIndex(2);
        root->SetSelectedIndex(2);
      }
      // The name comes first, then the code. The mark between them keeps the dash and the code to
      // the left of the name, even when the name ends in Latin letters or digits.
      TTreeNode* n =
          trv_OtherUsage->Items()->AddChild(root, f[1]->AsString() + kMiRLM + QStringLiteral(" - ") + f[0]->AsString());
      n->SetImageIndex(13);
      n->SetSelectedIndex(13);
      return true;
    });
  }
}

void TMatInfoDlg::btn_DelFromSetsClick(TObject*) {
  // Checked before the question is asked, so a user without the right is not asked to confirm
  // something that would then be refused.
  RequireInvApp().RequireRight(FacDelFromSets);
  if (ShowMessageDlg(u(SMatInfoConfirmDelFromSets), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  RemoveMatFromAllSets(MatKey);
  // The list is emptied without a new query, and the button is switched off since nothing is left
  // to remove.
  lb_Sets->Items()->Clear();
  msg_DelFromSets->SetEnabled(false);
  btn_DelFromSets->SetEnabled(false);
}

// The way into the dialog. A positive key opens that item; zero or a negative key makes the user
// choose one first. It returns when the dialog is closed.
void TMatInfoDlg::Execute(int matKey) {
  RequireInvApp().RequireRight(FacMatInfo);
  if (matKey <= 0) {
    QString code;
    // Writes the chosen key back into matKey. A false result means no item was chosen, and nothing
    // is opened.
    if (!SelectMatByText(nullptr, MatPickAny, code, false, -1, 0, matKey))
      return;
  }
  auto* dlg = Create<TMatInfoDlg>(nullptr);
  // Frees the dialog on each way out, including an exception from LoadInfo. The dialog has no
  // owner that would do it.
  struct Free {
    TMatInfoDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  // Must come before LoadInfo, whose queries are bound to this key.
  dlg->MatKey = matKey;
  {
    // The block ends before ShowModal, so the normal cursor is back when the dialog appears, and
    // also when loading fails.
    Screen::SetCursor(crHourGlass);
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    // Lets waiting messages such as repaints be handled before the queries hold up the thread.
    ProcessMessages();
    dlg->LoadInfo();
  }
  dlg->ShowModal();
}

void TMatInfoDlg::ShowMatInfo(TParentForm* mainForm) {
  // Asks the active frame which item it stands on. Without a main form the key is -1, and any
  // answer of zero or less leads to the item picker in Execute.
  Execute(mainForm ? int(mainForm->AskActiveFrameResult(WM_ASKMATKEY)) : -1);
}
