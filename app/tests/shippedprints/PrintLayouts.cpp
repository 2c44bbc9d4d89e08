#include "PrintLayouts.h"

#include "accounting/accounts/ui/TreeMDPrnTmpl.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "accounting/ledgers/ui/JrnlPrn.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransListPrn.h"
#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtListPrnTmpl.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "client/Settings.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/worksheets/ui/WFixImagesCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WMstOURepDDMngr.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/WAggedRepPrnTmpl.h"
#include "payroll/reports/ui/WMainRepPrnTmpl.h"
#include "payroll/reports/ui/WMstOURepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WPrePostRecCDSFrame.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/worksheets/ui/WBPWRInfCDSFrame.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Graphics.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/main/DefKinds.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>

namespace {

// The printable width of an A4 page between the margins, in millimetres.
constexpr double kLineWidth = 186;
constexpr int kGeneratedColumns = 8;
const char* const kBodyFont = "Nazli";
const char* const kTitleFont = "Titr";

template <class T>
struct FreeLater {
  void operator()(T* c) const { c->Free(); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeLater<T>>;

// The width a field of the definitions takes in a generated print.
double widthOf(const TDDField* f) {
  switch (f->DataType()) {
    case dftCurrency:
    case dftBCD:
    case dftFloat:
    case dftLargeInt: return 28;
    case dftDate: return 20;
    case dftDateTime: return 30;
    case dftTime:
    case dftDuration: return 16;
    case dftInteger:
    case dftBoolean: return 16;
    default: return std::clamp(f->Size * 1.2, 24.0, 60.0);
  }
}

bool isAmount(const TDDField* f) { return f && (f->DataType() == dftCurrency || f->DataType() == dftBCD); }

// The rows' running figures, which the ledgers' and the inventory cards'
// calculators fill row by row (the remainder and the sums up to the row):
// a column of them adds up to nothing; the last row holds the whole.
bool isRunning(const TDDField* f) {
  static const QStringList running{QStringLiteral("tr_RemDebPos"),       QStringLiteral("tr_RemCrePos"),
                                   QStringLiteral("tr_FloatDeb"),        QStringLiteral("tr_FloatCre"),
                                   QStringLiteral("itr_DebRemAmount"),   QStringLiteral("itr_CreRemAmount"),
                                   QStringLiteral("itr_DebRemPrice"),    QStringLiteral("itr_CreRemPrice"),
                                   QStringLiteral("itr_DebRemSUAmount"), QStringLiteral("itr_CreRemSUAmount"),
                                   QStringLiteral("itr_DebRemInHand"),   QStringLiteral("itr_CreRemInHand"),
                                   QStringLiteral("itr_DebRemInDev"),    QStringLiteral("itr_CreRemInDev")};
  return f && running.contains(f->FieldName);
}

// The amounts a column adds up: not the running ones, nor the KDM print's
// partial amounts, which stand on both sides of the voucher (their sum is
// twice the voucher's).
bool isSummed(const TDDField* f) { return isAmount(f) && !isRunning(f) && f->FieldName != QLatin1String("tr_DetAmnt"); }

// The fields a generated print shows: visible data the page can carry,
// keys and texts without letters left out.
std::vector<TPrintColumn> generatedFields(TDataSetDef* dsd) {
  std::vector<TPrintColumn> out;
  for (int i = 0; i < dsd->Fields()->Count() && int(out.size()) < kGeneratedColumns; ++i) {
    const TDDField* f = dsd->Fields()->GetItem(i);
    if (!f->Visible || f->Desc.isEmpty() || f->FieldName.endsWith(QLatin1String("Key"), Qt::CaseInsensitive))
      continue;
    switch (f->DataType()) {
      case dftBlob:
      case dftMemo:
      case dftBinary:
      case dftAnsiMemo: continue;
      default: break;
    }
    out.push_back({nullptr, widthOf(f)});
    // The name lives as long as the definitions do.
    static std::vector<QByteArray> names;
    names.push_back(f->FieldName.toLatin1());
    out.back().Field = names.back().constData();
  }
  return out;
}

// Widths that fill the line at most.
std::vector<double> fitted(const std::vector<TPrintColumn>& cols) {
  double sum = 0;
  for (const TPrintColumn& c : cols)
    sum += c.Width;
  const double scale = sum > kLineWidth ? kLineWidth / sum : 1.0;
  std::vector<double> out;
  for (const TPrintColumn& c : cols)
    out.push_back(std::round(c.Width * scale * 10) / 10);
  return out;
}

// The sub-detail bands of a template that a column set fills, master first.
std::vector<TBRSubDetail*> detailBands(TPrnTemplate* t) {
  std::vector<TBRSubDetail*> out;
  for (TBRCustomBand* b : t->Report->BandList())
    if (auto* sd = dynamic_cast<TBRSubDetail*>(b); sd && dynamic_cast<TDataSetDef*>(sd->DataSetDef()) &&
                                                   (sd->BandEditMode == bemBoth || sd->BandEditMode == bemMetaData))
      out.push_back(sd);
  return out;
}

void fieldCell(TZpdCell* c, TDataSetDef* dsd, const char* field, TZpdMDAggOp op = paoNone) {
  const TDDField* f = dsd->FindField(QLatin1String(field));
  c->SetCellContentKind(ckField);
  c->SetDataSetDef(dsd);
  c->SetFieldName(f ? f->FieldName : QLatin1String(field));
  c->SetFieldDesc(f ? f->Desc : QString());
  c->SetAggOp(op);
  // Amounts in the money format, with thousands separators.
  c->FormatDef()->Format().CommaSep = isAmount(f);
}

// A text of Latin lines (a program's source): left to right, each line
// under the other, the row as high as the text.
void linesCell(TZpdCell* c) {
  c->SetParentBiDiMode(false);
  c->SetBiDiMode(bdLeftToRight);
  c->SetAlignment(taLeftJustify);
  c->SetWordWrap(true);
  c->SetAutoStretch(true);
}

void captionCell(TZpdCell* c, const QString& caption) {
  c->SetCellContentKind(ckFixStr);
  c->SetFixCap(caption);
  c->SetWordWrap(true);
  c->SetAlignment(taCenter);
}

void line(TZpdCellLine* l) {
  l->SetExists(true);
  l->SetWidth(1);
}

void boldRow(TZpdRow* r) {
  r->SetParentFont(false);
  TFont f;
  f.SetName(QLatin1String(kBodyFont));
  f.SetSize(10);
  f.SetStyle(1u << fsBold);
  r->SetFont(&f);
}

// The row of the model printing on `band`, or none.
TZpdRow* rowOf(TZpdMetaData* md, TBRCustomBand* band) { return band ? md->FindRow(band->Name()) : nullptr; }

}  // namespace

// Millimetres a variable's title takes on its line.
constexpr double kTitleWidth = 30;

QString ColumnSetText(const TPrintLayout& layout) {
  RegisterZpdMetaDataClasses();
  Owned<TPrnTemplate> t(layout.Make());
  const std::vector<TBRSubDetail*> bands = detailBands(t.get());
  if (bands.empty())
    throw Exception(QStringLiteral("kind %1: its template prints no rows").arg(layout.Kind));
  TBRSubDetail* rows = bands.back();
  TBRSubDetail* master = bands.size() > 1 ? bands.front() : nullptr;
  auto* rowsDef = static_cast<TDataSetDef*>(rows->DataSetDef());
  auto* masterDef = master ? static_cast<TDataSetDef*>(master->DataSetDef()) : nullptr;
  const std::vector<TPrintColumn> fields = layout.Fields.empty() ? generatedFields(rowsDef) : layout.Fields;
  std::vector<TPrintColumn> masterFields = layout.MasterFields;
  if (master && masterFields.empty())
    masterFields = generatedFields(masterDef);

  Owned<TZpdMetaData> md(Create<TZpdMetaData>(nullptr, false));
  md->SetName(QStringLiteral("MD"));
  for (double w : fitted(fields))
    md->AppendColumn()->SetWidth(w);
  md->VLine()->SetExists(true);
  md->SyncWithTemplate(t->Report);
  const int n = md->Cols()->Count();

  // Bands the layout leaves empty print nothing.
  for (int i = 0; i < md->Rows()->Count(); ++i)
    md->Rows()->Items(i)->SetEnabled(false);

  // Above the rows: the report's variable (a period, a range) over the
  // whole line, in the masters' header or else in a row of its own above
  // the captions.
  TZpdRow* head = rowOf(md.get(), rows->HeaderBand());
  if (layout.Variable != 0) {
    TZpdRow* vars = rowOf(md.get(), master ? master->HeaderBand() : nullptr);
    if (!vars && head) {
      vars = md->Rows()->Add();
      for (int i = 0; i < n; ++i)
        vars->Cells()->Add();
      vars->SetBandName(head->BandName());
      vars->SetBandType(btHdr);
      vars->SetIndex(head->Index());
    }
    if (vars) {
      vars->SetEnabled(true);
      vars->SetHeight(7);
      TZpdCell* c = vars->Cell(0);
      c->SetColSpan(n);
      c->SetCellContentKind(ckVField);
      c->SetContentId(layout.Variable);
      c->SetDataSetDef(master ? masterDef : rowsDef);
    }
  }
  // A titled variable (a list's conditions): its title in the first
  // column, its value over the others, just above the captions.
  if (layout.TitledVariable != 0 && head) {
    const TVirtualField* v = rowsDef->DataDef()->FindVirtualField(layout.TitledVariable);
    if (!v)
      throw Exception(QStringLiteral("kind %1: no variable %2").arg(layout.Kind).arg(layout.TitledVariable));
    TZpdRow* titled = md->Rows()->Add();
    for (int i = 0; i < n; ++i)
      titled->Cells()->Add();
    titled->SetBandName(head->BandName());
    titled->SetBandType(btHdr);
    titled->SetIndex(head->Index());
    titled->SetEnabled(true);
    titled->SetHeight(7);
    // The title over as many of the first columns as hold it on one line.
    const std::vector<double> widths = fitted(fields);
    int span = 1;
    for (double w = widths[0]; w < kTitleWidth && span < n - 1; ++span)
      w += widths[size_t(span)];
    TZpdCell* title = titled->Cell(0);
    title->SetColSpan(span);
    title->SetCellContentKind(ckFixStr);
    title->SetFixCap(v->Desc + QStringLiteral(":"));
    TZpdCell* value = titled->Cell(span);
    value->SetColSpan(n - span);
    value->SetCellContentKind(ckVField);
    value->SetContentId(layout.TitledVariable);
    value->SetDataSetDef(rowsDef);
    value->SetWordWrap(true);
    value->SetAutoStretch(true);
  }
  // A list of rows: its captions in its header, its fields below them.
  auto layRows = [&](TZpdRow* header, TBRSubDetail* band, TDataSetDef* def, const std::vector<TPrintColumn>& cols) {
    if (header) {
      header->SetEnabled(true);
      header->SetHeight(7);
      boldRow(header);
      for (int i = 0; i < n; ++i) {
        const TDDField* f = def->FindField(QLatin1String(cols[size_t(i)].Field));
        captionCell(header->Cell(i), cols[size_t(i)].Caption ? QString::fromUtf8(cols[size_t(i)].Caption)
                                     : f                     ? f->Desc
                                                             : QString());
        line(header->Cell(i)->TopLine());
        line(header->Cell(i)->BottomLine());
      }
    }
    if (TZpdRow* body = rowOf(md.get(), band)) {
      body->SetEnabled(true);
      for (int i = 0; i < n; ++i) {
        if (cols[size_t(i)].Picture) {
          TZpdCell* c = body->Cell(i);
          c->SetBGImageKind(biData);
          c->SetBGIDataSetDef(def);
          c->SetBGIFieldName(QLatin1String(cols[size_t(i)].Field));
          if (const TDDField* f = def->FindField(QLatin1String(cols[size_t(i)].Field)))
            c->SetBGIFieldDesc(f->Desc);
          c->SetBGIStretch(true);
          c->SetBGIProportional(true);
          c->SetBGICenter(true);
          body->SetHeight(PictureRowHeight);
          continue;
        }
        fieldCell(body->Cell(i), def, cols[size_t(i)].Field);
        if (cols[size_t(i)].Lines)
          linesCell(body->Cell(i));
      }
    }
  };
  layRows(head, rows, rowsDef, fields);
  // The lists between the masters and the rows, on the rows' columns, where
  // the layout names their fields (the others stay as the template has them).
  for (size_t b = 1; b + 1 < bands.size() && !layout.InnerFields.empty(); ++b) {
    if (int(layout.InnerFields.size()) != n)
      throw Exception(QStringLiteral("kind %1: an inner list needs one field per column").arg(layout.Kind));
    layRows(rowOf(md.get(), bands[b]->HeaderBand()), bands[b], static_cast<TDataSetDef*>(bands[b]->DataSetDef()),
            layout.InnerFields);
  }
  // Below the rows: the sums of the amounts (isSummed), captioned in the
  // first column that holds no amount.
  if (TZpdRow* foot = rowOf(md.get(), rows->FooterBand())) {
    bool any = false;
    for (int i = 0; i < n; ++i) {
      const TDDField* f = rowsDef->FindField(QLatin1String(fields[size_t(i)].Field));
      any = any || isSummed(f);
    }
    if (any) {
      foot->SetEnabled(true);
      boldRow(foot);
      bool captioned = false;
      for (int i = 0; i < n; ++i) {
        TZpdCell* c = foot->Cell(i);
        line(c->TopLine());
        line(c->BottomLine());
        const TDDField* f = rowsDef->FindField(QLatin1String(fields[size_t(i)].Field));
        if (isSummed(f)) {
          fieldCell(c, rowsDef, fields[size_t(i)].Field, paoSum);
          // Printed under each master's rows, the sum is that master's.
          c->SetResetAfterPrint(true);
        } else if (!captioned && !isAmount(f)) {
          captionCell(c, QStringLiteral("جمع"));
          captioned = true;
        }
      }
    }
  }
  // A master row: its fields side by side, each with its caption, sharing
  // the line's columns.
  if (TZpdRow* m = rowOf(md.get(), master)) {
    m->SetEnabled(true);
    m->SetHeight(7);
    boldRow(m);
    const int count = std::min<int>(int(masterFields.size()), n);
    for (int i = 0; i < count; ++i) {
      const int first = i * n / count, next = (i + 1) * n / count;
      TZpdCell* c = m->Cell(first);
      fieldCell(c, masterDef, masterFields[size_t(i)].Field);
      if (const TDDField* f = masterDef->FindField(QLatin1String(masterFields[size_t(i)].Field)))
        c->SetFixCap(f->Desc + QStringLiteral(": $"));
      c->SetColSpan(next - first);
    }
  }
  return TDfmWriter().WriteRoot(md.get(), nullptr);
}

QString GeneralTemplateText() {
  RegisterZpdComponentClasses();
  // The template first: it keeps the base form's name.
  Owned<TPrnTemplate> t(Create<TPrnTemplate>(nullptr, static_cast<TDataDef*>(nullptr)));
  Owned<TPrnTemplate> base(Create<TPrnTemplate>(nullptr, static_cast<TDataDef*>(nullptr)));
  TBandReport* r = t->Report;
  r->SetParentFont(false);
  r->Font()->SetName(QLatin1String(kBodyFont));
  r->Font()->SetSize(10);
  // One label of the page: content, caption around it, place and font.
  auto label = [&](TBRCustomBand* band, const char* name, int contentId, const QString& fixCap, double left,
                   double width, TAlignment align, const char* font, int size) {
    auto* l = Create<TZpdLabel>(t.get());
    l->SetName(QLatin1String(name));
    l->SetParent(band);
    l->SetContentId(contentId);
    l->SetFixCap(fixCap);
    l->SetAlignment(align);
    l->Size()->SetLeft(left);
    l->Size()->SetTop(1);
    l->Size()->SetWidth(width);
    l->Size()->SetHeight(size > 10 ? 8 : 6);
    if (font) {
      l->SetParentFont(false);
      l->Font()->SetName(QLatin1String(font));
      l->Font()->SetSize(size);
    }
    return l;
  };
  // Right to left: the company at the right edge, the date at the left.
  label(t->PageHdrBnd, "lbl_CompanyName", 60008, QString(), 126, 60, taRightJustify, kTitleFont, 11);
  label(t->PageHdrBnd, "lbl_PrintDate", 60004, QStringLiteral("تاريخ چاپ: $"), 0, 50, taLeftJustify, nullptr, 9);
  label(t->TitleBnd, "lbl_ReportTitle", 60104, QString(), 0, kLineWidth, taCenter, kTitleFont, 14);
  label(t->PageFtrBnd, "lbl_PageNumber", 60100, QStringLiteral("صفحه $"), 68, 50, taCenter, nullptr, 9);
  return TDfmWriter().WriteRoot(t.get(), base.get());
}

const std::vector<TPrintLayout>& PrintLayouts() {
  static const std::vector<TPrintLayout> table = [] {
    const char* vouchers = "accounting/vouchers";
    const char* ledgers = "accounting/ledgers";
    const char* balances = "accounting/balances";
    const char* accounts = "accounting/accounts";
    auto registered = [](int kind) {
      return [kind]() -> TPrnTemplate* {
        const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::PrnTemplates, kind);
        if (!row || !row->TemplateClass || !row->DataDef)
          throw Exception(QStringLiteral("kind %1 is not registered").arg(kind));
        return row->TemplateClass(nullptr, row->DataDef());
      };
    };
    // The report's print over a manager of its own, which goes with it.
    auto mainRep = [](int mode) {
      return [mode]() -> TPrnTemplate* {
        auto params = std::make_unique<TWMainRepParams>(mode);
        auto* t = static_cast<TWMainRepPrnTmpl*>(MakeWMainRepDesignTmpl(nullptr, params->DDMngr->DataDef()));
        TWDDMngr* m = t->DDMngr = params->DDMngr.get();
        t->FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
        t->RepParams = std::move(params);
        return t;
      };
    };
    // The pay slip's and the monthly salary report's prints, likewise.
    auto payrollRep = [](auto makeParams, auto makeTmpl) {
      return [makeParams, makeTmpl]() -> TPrnTemplate* {
        auto params = makeParams();
        auto* t = makeTmpl(params->DDMngr->DataDef());
        TWDDMngr* m = t->DDMngr = params->DDMngr.get();
        t->FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
        t->RepParams = std::move(params);
        return t;
      };
    };
    const auto payBill = payrollRep([] { return std::make_unique<TWPayBillParams>(); },
                                    [](TDataDef* d) { return Create<TWPayBillPrnTmpl>(nullptr, d); });
    const auto fixMainRep = payrollRep([] { return std::make_unique<TWFixMainRepParams>(); },
                                       [](TDataDef* d) { return Create<TWFixMainRepPrnTmpl>(nullptr, d); });
    const auto bpwrInf = payrollRep([] { return std::make_unique<TWBPWRInfParams>(); },
                                    [](TDataDef* d) { return Create<TWBPWRInfPrnTmpl>(nullptr, d); });
    const auto mainBPRep = payrollRep([] { return std::make_unique<TWMainBPRepParams>(); },
                                      [](TDataDef* d) { return Create<TWMainBPRepPrnTmpl>(nullptr, d); });
    const auto ouMainRep = payrollRep([] { return std::make_unique<TWMstOURepParams>(0); },
                                      [](TDataDef* d) { return Create<TWMstOURepPrnTmpl>(nullptr, d); });
    // The events report of organisation units of no event kind, likewise.
    const auto ouTransRep =
        payrollRep([] { return std::make_unique<TWRepParams>(MakeOUTransRepDDMngr(0), WOUTransRepFormKind, 0); },
                   [](TDataDef* d) { return Create<TWMstOURepPrnTmpl>(nullptr, d); });
    const auto aggedRep = payrollRep([] { return std::make_unique<TWAggedRepParams>(0); },
                                     [](TDataDef* d) { return Create<TWAggedRepPrnTmpl>(nullptr, d); });
    // The events' aggregated report of no event kind, over the manager of
    // the events' pattern with the report's variables; each kind gets its
    // copy when it is made.
    const auto trAggedRep = payrollRep(
        [] {
          auto p = std::make_unique<TWRepParams>(WAggedRepDD().MakeTRARDDMngr(0), WTRAggedRepFormKind, 0);
          TWAggedRepParams::DeclareReportVariables(p->DDMngr->DataDef(), true);
          return p;
        },
        [](TDataDef* d) { return Create<TWAggedRepPrnTmpl>(nullptr, d); });
    const std::vector<TPrintColumn> mainRepLines = {{"fi_Num", 22},      {"fi_Surname", 40},  {"fi_Name", 30},
                                                    {"mi_MonthStr", 28}, {"mi_DeptName", 34}, {"mi_OrgUnitName", 32}};
    // The events' prints of no event kind, likewise, over the manager of
    // the pattern's own columns.
    auto transPrint = [payrollRep](int formKind, auto makeMngr, auto makeTmpl) {
      return payrollRep([formKind, makeMngr] { return std::make_unique<TWRepParams>(makeMngr(), formKind, 0); },
                        makeTmpl);
    };
    const auto transWorksheet = transPrint(
        WTransWorksheetFormKind, [] { return WDataPatDD().MakeTransListDDMngr(0); },
        [](TDataDef* d) { return Create<TWTransListPrnTmpl>(nullptr, d); });
    const auto transList = transPrint(
        WTransListFormKind, [] { return WDataPatDD().MakeTransRepDDMngr(0); },
        [](TDataDef* d) { return Create<TWTransListPrnTmpl>(nullptr, d); });
    const auto fixTranses = transPrint(
        WFixTransesFormKind, [] { return WDataPatDD().MakeFixTransesDDMngr(0); },
        [](TDataDef* d) { return Create<TWFixTransesPrnTmpl>(nullptr, d); });
    const std::vector<TPrintColumn> transLines = {{"fi_Num", 22},      {"fi_Surname", 40}, {"fi_Name", 30},
                                                  {"wtr_EffDate", 28}, {"wtr_Series", 18}, {"wtr_Num", 22}};
    const std::vector<TPrintColumn> artLines = {{"tr_AccCode", 22}, {"tr_AccName", 48}, {"tr_Det1Name", 30},
                                                {"tr_Desc", 50},    {"tr_Deb", 28},     {"tr_Cre", 28}};
    const std::vector<TPrintColumn> artHeader = {{"art_Num", 40}, {"art_Date", 40}, {"art_Desc", 60}};
    const std::vector<TPrintColumn> rctHeader = {{"rc_Series", 20}, {"rc_Num", 30}, {"rc_Date", 30}, {"rcc_Name", 50}};
    const std::vector<TPrintColumn> rctLines = {{"tr_AccCode", 24}, {"tr_AccName", 50}, {"tr_Desc", 56},
                                                {"cfcd_Num", 24},   {"tr_Deb", 28},     {"tr_Cre", 28}};
    const std::vector<TPrintColumn> ledgerLines = {{"art_Num", 16},     {"art_Date", 20}, {"tr_Desc", 62},
                                                   {"bal_Deb", 26},     {"bal_Cre", 26},  {"tr_RemDebPos", 26},
                                                   {"tr_RemCrePos", 26}};
    // A voucher's sums per side, and the lines of one instrument or entity.
    const std::vector<TPrintColumn> artLedgerLines = {{"art_Num", 16},     {"art_Date", 20}, {"art_Desc", 62},
                                                      {"bal_Deb", 26},     {"bal_Cre", 26},  {"tr_RemDebPos", 26},
                                                      {"tr_RemCrePos", 26}};
    const std::vector<TPrintColumn> voucherLines = {{"art_CalcNum", 16, "سند"},    {"art_Date", 20, "تاريخ"},
                                                    {"tr_AccCode", 24, "كد حساب"}, {"tr_Desc", 70, "شرح"},
                                                    {"tr_Deb", 28, "بدهكار"},      {"tr_Cre", 28, "بستانكار"}};
    const std::vector<TPrintColumn> sheetHeader = {
        {"iart_InvArtKindName", 50}, {"iart_Num", 30}, {"art_Date", 30}, {"iart_StockName", 50}};
    // The kind prints by its name, the longest of them (a counter line's
    // kind) on one line.
    const std::vector<TPrintColumn> sheetLines = {{"tr_DisplayOrder", 12, "رديف"}, {"itr_TransKind", 50},
                                                  {"itr_MatCode", 24},            {"itr_MatName", 36},
                                                  {"itr_StockName", 28},          {"itr_Amount", 22},
                                                  {"itr_Price", 26}};
    const std::vector<TPrintColumn> entityHeader = {{"cfcap_Code", 40}, {"cfcap_Name", 80}};
    const std::vector<TPrintColumn> dueLedgerLines = {{"tr_DueDate", 20},  {"art_CalcNum", 14}, {"tr_Desc", 52},
                                                      {"tr_Deb", 24},      {"tr_Cre", 24},      {"tr_RemDebPos", 26},
                                                      {"tr_RemCrePos", 26}};
    auto journal = [](int jrnlKind) {
      return [jrnlKind]() -> TPrnTemplate* {
        return Create<TJrnlPrnTmpl>(nullptr, JrnlFormKind(jrnlKind), 0, JrnlDataDef(jrnlKind), jrnlKind);
      };
    };
    std::vector<TPrintLayout> t = {
        {121, vouchers, "AccArt", "سند حسابداري", registered(121), artHeader, artLines},
        {155,
         ledgers,
         "TransJrnl",
         "دفتر روزنامه (سطرهاي اسناد)",
         journal(jkLines),
         {},
         {{"art_Num", 16},
          {"art_Date", 20},
          {"tr_AccCode", 22},
          {"tr_AccName", 46},
          {"tr_Desc", 46},
          {"bal_Deb", 28},
          {"bal_Cre", 28}},
         102},
        {156,
         ledgers,
         "ArtJrnl",
         "دفتر روزنامه (خلاصه اسناد)",
         journal(jkAggArt),
         {},
         {{"art_Num", 16}, {"art_Date", 20}, {"tr_AccCode", 24}, {"tr_AccName", 70}, {"bal_Deb", 28}, {"bal_Cre", 28}},
         102},
        {157,
         ledgers,
         "DateJrnl",
         "دفتر روزنامه (خلاصه روزانه)",
         journal(jkAggDay),
         {},
         {{"art_Date", 22}, {"tr_AccCode", 26}, {"tr_AccName", 80}, {"bal_Deb", 29}, {"bal_Cre", 29}},
         102},
        {158,
         ledgers,
         "AccLedger",
         "دفتر حساب",
         [] { return Create<TAccLedgerMDRepPrnTmpl>(nullptr); },
         {{"acc_Code", 40}, {"acc_Name", 80}},
         ledgerLines,
         101},
        {160,
         ledgers,
         "DetLedger",
         "دفتر تفصيلي",
         [] { return Create<TDetLedgerMDRepPrnTmpl>(nullptr); },
         {{"det_Code", 40}, {"det_Name", 80}},
         ledgerLines,
         101},
        {128,
         balances,
         "Rep4",
         "تراز آزمايشي چهار ستوني",
         [] { return Create<TRep4PrnTmpl>(nullptr, BalanceAccBaseDef(0), brkOperational, 0, 128, nullptr); },
         {},
         {{"acc_Code", 24}, {"acc_Name", 58}, {"acc_Deb", 26}, {"acc_Cre", 26}, {"acc_RemDeb", 26}, {"acc_RemCre", 26}},
         101},
        {129,
         balances,
         "Rep8",
         "تراز آزمايشي هشت ستوني",
         [] { return Create<TRep8PrnTmpl>(nullptr, BalanceAccBaseDef(1), brkOperational, 0, 129, nullptr); },
         {},
         // Before the period, in it, to its end, and the remainders at its end.
         {{"acc_Code", 16},
          {"acc_Name", 34},
          {"acc_Deb3", 17},
          {"acc_Cre3", 17},
          {"acc_Deb4", 17},
          {"acc_Cre4", 17},
          {"acc_Deb5", 17},
          {"acc_Cre5", 17},
          {"acc_RemDeb5", 17},
          {"acc_RemCre5", 17}},
         101},
        // More of the modules' reports.
        {106, vouchers, "ArtList", "فهرست اسناد", [] { return TArtListPrnTmpl::Make(nullptr, false); }},
        {124,
         ledgers,
         "TransList",
         "فهرست سطرهاي اسناد",
         [] { return Create<TTransListPrnTmpl>(nullptr, TransListBaseDD_DM->dd_TransList, 0, TransListKind); },
         {},
         // The voucher's and the account's fields come from the definitions
         // the list includes: their captions are given.
         {{"art_Num", 16, "شماره سند"},
          {"art_Date", 20, "تاريخ سند"},
          {"tr_AccCode", 22, "كد حساب"},
          {"tr_AccName", 46, "نام حساب"},
          {"tr_Desc", 46, "شرح"},
          {"tr_Deb", 28, "بدهكار"},
          {"tr_Cre", 28, "بستانكار"}}},
        {159,
         ledgers,
         "AccArtLedger",
         "دفتر حساب (خلاصه اسناد)",
         [] { return Create<TAccArtLedgerMDRepPrnTmpl>(nullptr); },
         {{"acc_Code", 40}, {"acc_Name", 80}},
         artLedgerLines,
         101},
        {161,
         ledgers,
         "DetArtLedger",
         "دفتر تفصيلي (خلاصه اسناد)",
         [] { return Create<TDetArtLedgerMDRepPrnTmpl>(nullptr); },
         {{"det_Code", 40}, {"det_Name", 80}},
         artLedgerLines,
         101},
        {139,
         balances,
         "DRep4",
         "تراز تفصيلي چهار ستوني",
         [] { return Create<TDRep4PrnTmpl>(nullptr, DBalanceDetTreeDef(0), brkOperational, 0, 139, nullptr); },
         {},
         // The detail's code and name come from the definitions the balance's
         // includes: their captions are given.
         {{"det_Code", 24, "كد تفصيلي"},
          {"det_Name", 58, "نام تفصيلي"},
          {"det_Deb", 26},
          {"det_Cre", 26},
          {"det_RemDeb", 26},
          {"det_RemCre", 26}},
         101},
        {140,
         balances,
         "DRep8",
         "تراز تفصيلي هشت ستوني",
         [] { return Create<TDRep8PrnTmpl>(nullptr, DBalanceDetTreeDef(1), brkOperational, 0, 140, nullptr); },
         {},
         {{"det_Code", 16, "كد تفصيلي"},
          {"det_Name", 34, "نام تفصيلي"},
          {"det_Deb3", 17},
          {"det_Cre3", 17},
          {"det_Deb4", 17},
          {"det_Cre4", 17},
          {"det_Deb5", 17},
          {"det_Cre5", 17},
          {"det_RemDeb5", 17},
          {"det_RemCre5", 17}},
         101},
        {190,
         vouchers,
         "ArtKDM",
         "سند حسابداري (كل، معين، تفصيلي)",
         registered(190),
         artHeader,
         {{"tr_AccCode", 22}, {"tr_AccName", 44}, {"tr_Desc", 48}, {"tr_DetAmnt", 24}, {"tr_Deb", 24}, {"tr_Cre", 24}}},
        {1, "office/calendar", "CalenBody", "", registered(1)},
        {2, "office/calendar", "CalenOccasions", "", registered(2)},
        {3, "office/calendar", "CalenLunar", "", registered(3)},
        {4, "office/calendar", "CalenNotes", "", registered(4)},
        {9, "office/geo", "GeoLocs", "", registered(9)},
        {12, "office/addressbook", "AddrBook", "", registered(12)},
        // The lists' rows take their fields from the whole account's or
        // detail's definitions, which the list's definition includes.
        {711,
         accounts,
         "DetList",
         "فهرست تفصيليها",
         registered(711),
         {},
         {{"det_Code", 40, "كد تفصيلي"}, {"det_Name", 110, "نام تفصيلي"}}},
        {712,
         "inventory/base",
         "InvCenterList",
         "فهرست مراکز",
         registered(712),
         {},
         {{"ic_Code", 26, "كد مركز"},
          {"ic_Name", 70, "نام مركز"},
          {"ic_DetCode", 26, "كد تفصيلي"},
          {"ab_SurnameFirm", 50, "نام خانوادگي يا نام شركت"}}},
        {937, accounts, "AccGovPats", "الگوهاي عمليات حسابها", registered(937)},
        // The trees' prints: the tree, a level and the leaves print the
        // tree's column set; the two- and three-level lists their own.
        {AccTreePrnKind, accounts, "AccTree", "درخت حسابها", [] { return Create<TAccTreePrnTmpl>(nullptr, 0); }},
        {DetTreePrnKind, accounts, "DetTree", "درخت تفصيليها", [] { return Create<TDetTreePrnTmpl>(nullptr, 0); }},
        {AccMDPrnKind, accounts, "AccMD", "فهرست دو سطحي حسابها", [] { return CreateTreeMDPrnTmpl(true, 2, 0); }},
        {AccMDDPrnKind, accounts, "AccMDD", "فهرست سه سطحي حسابها", [] { return CreateTreeMDPrnTmpl(true, 3, 0); }},
        {DetMDPrnKind, accounts, "DetMD", "فهرست دو سطحي تفصيليها", [] { return CreateTreeMDPrnTmpl(false, 2, 0); }},
        {DetMDDPrnKind, accounts, "DetMDD", "فهرست سه سطحي تفصيليها", [] { return CreateTreeMDPrnTmpl(false, 3, 0); }},
        // The inventory base lists.
        // Three pattern fields over pairs of columns: each wide enough for
        // its caption and value.
        {306,
         "inventory/base",
         "MatFinPats",
         "",
         registered(306),
         {{"mfp_Code", 38}, {"mfp_Name", 72}, {"mfp_PriceMethod", 76}},
         {{"mfpor_Order", 16},
          {"mfpor_StStockCode", 22},
          {"mfpor_EndStockCode", 22},
          {"mfpor_TransKinds", 50},
          {"mfpor_AccCode", 26},
          {"mfpor_AccName", 50}},
         0,
         {{"mfpst_Kind", 16},
          {"mfpst_StockCode", 22},
          {"mfpst_Det1Code", 22},
          {"mfpst_StockName", 50},
          {"mfpst_AccCode", 26},
          {"mfpst_AccName", 50}}},
        {310,
         "inventory/base",
         "Stocks",
         "",
         registered(310),
         {},
         {{"st_Code", 20}, {"st_Name", 66}, {"st_OName", 40}, {"st_DetCode", 24}, {"st_DetName", 36}}},
        // The counterparty and line description rules in code order.
        {318,
         "inventory/base",
         "InvArtDescRules",
         "",
         registered(318),
         {},
         {{"iadr_Code", 16},
          {"iadr_Name", 44},
          {"iadr_InvArtClass", 24},
          {"iadr_StStockCode", 16},
          {"iadr_EndStockCode", 16},
          {"iadr_AccCode", 24},
          {"iadr_AccName", 46}}},
        {320,
         "inventory/base",
         "InvTransDescRules",
         "",
         registered(320),
         {},
         {{"itdr_Code", 16}, {"itdr_Name", 60}, {"itdr_TransDesc", 110}}},
        {312,
         "inventory/base",
         "RcvInvArtKinds",
         "",
         registered(312),
         {},
         {{"iak_Code", 20},
          {"iak_Name", 66},
          {"iak_OName", 50},
          {"iak_DefaultSeries", 24},
          {"iak_PositionInMenu", 26}}},
        // The goods-request sheet list: a sheet a row, with its kind,
        // numbers, date, centre and description, the range of numbers and
        // the user's conditions under their title above.
        {338,
         "inventory/documents",
         "InvPreArtList",
         "فهرست برگههاي درخواست كالا",
         registered(338),
         {},
         {{"ipart_InvPreArtKindName", 34},
          {"ipart_Series", 14},
          {"ipart_Num", 16},
          {"ipart_Date", 22},
          {"ipart_InvCenterName", 44},
          {"ipart_Desc", 60}},
         302,
         {},
         0,
         400},
        // The goods-request line list: a line a row, with its sheet's
        // kind, numbers and date, the goods, the amount, what is left of
        // it and the warehouse, the range of sheets and the user's
        // conditions under their title above.
        {339,
         "inventory/documents",
         "InvPreTransList",
         "فهرست رخدادهاي درخواست كالا",
         registered(339),
         {},
         {{"ipart_InvPreArtKindName", 30},
          {"ipart_Series", 12},
          {"ipart_Num", 14},
          {"ipart_Date", 20},
          {"iptr_MatCode", 22},
          {"iptr_MatName", 44},
          {"iptr_Amount", 20},
          {"iptr_Remain", 20},
          {"iptr_StockName", 28}},
         302,
         {},
         0,
         400},
        // The goods-request sheet: each sheet's header over its lines,
        // the line's kind, goods, amount and unit, warehouse and
        // description.
        {335,
         "inventory/documents",
         "InvPreArt",
         "برگه درخواست كالا",
         registered(335),
         {{"ipart_Series", 16},
          {"ipart_Num", 18},
          {"ipart_Desc", 60},
          {"ipart_Date", 26},
          {"ipart_InvPreArtKindName", 60}},
         {{"iptr_TransKind", 30},
          {"iptr_MatCode", 24},
          {"iptr_MatName", 56},
          {"iptr_Amount", 26},
          {"iptr_MatUnitName", 20},
          {"iptr_StockName", 34}}},
        // The goods and services list: the goods with their unit, normal
        // price and place in the chosen warehouse, the list's title above.
        {456,
         "inventory/base",
         "MatList",
         "فهرست کالاها و خدمات",
         registered(456),
         {},
         {{"mat_Code", 30, "كد كالا"},
          {"mat_Name", 70, "نام كالا"},
          {"mat_UnitName", 24},
          {"mat_NormalUnitPrice", 32},
          {"mst_Location", 30}},
         300},
        {314,
         "inventory/base",
         "InvPreArtKinds",
         "",
         registered(314),
         {},
         {{"ipak_Code", 20},
          {"ipak_Name", 66},
          {"ipak_OName", 50},
          {"ipak_DefaultSeries", 24},
          {"ipak_PositionInMenu", 26}}},
        {316,
         "inventory/base",
         "InvBatches",
         "",
         registered(316),
         {},
         {{"ib_Code", 20}, {"ib_Date", 24}, {"ib_Name", 60}, {"ib_ExpireDate", 24}, {"ib_State", 26}, {"ib_Rem", 30}}},
        // The centre tree: the names indented by level, the level range above.
        {322,
         "inventory/base",
         "InvCenterTree",
         "درخت مراکز مصرف يا تامين کالا و خدمات",
         registered(322),
         {},
         {{"ic_Code", 30, "كد مركز"}, {"ic_Name", 90, "نام مركز"}, {"ic_OName", 50, "نام لاتين"}},
         300},
        // The goods prints of the goods tree: the names indented by level,
        // the rows' caption above, the warehouse's place where one is chosen.
        {324,
         "inventory/base",
         "MatTree",
         "درخت کالاها و خدمات",
         registered(324),
         {},
         {{"mat_Code", 30, "كد كالا"}, {"mat_Name", 90, "نام كالا"}, {"mat_OName", 50, "نام لاتين"}},
         300},
        // The per-goods lists: each goods item over its rows.
        {326,
         "inventory/base",
         "MatStocks",
         "",
         registered(326),
         {{"mat_Code", 40}, {"mat_Name", 110}},
         {{"mst_StockCode", 22}, {"mst_StockName", 70}, {"mst_StockIsSellable", 34}, {"mst_Location", 60}}},
        {327,
         "inventory/base",
         "MatMinorUnits",
         "",
         registered(327),
         {{"mat_Code", 40}, {"mat_Name", 110}},
         {{"mmu_UnitName", 34},
          {"mmu_PerMainUnit", 64},
          {"mmu_Factor", 28},
          {"mmu_Approx", 24},
          {"mmu_Tolerance", 30}}},
        {329,
         "inventory/base",
         "MatStdPrices",
         "",
         registered(329),
         {{"mat_Code", 40}, {"mat_Name", 110}},
         {{"msp_Date", 40}, {"msp_UnitPrice", 50}}},
        // The goods information: each goods item with its sellable stock
        // over its warehouses' stock, prices and exitable prices.
        {532,
         "inventory/base",
         "MatInfo",
         "",
         registered(532),
         {{"mat_Code", 34}, {"mat_Name", 90}, {"mat_UnitName", 26}, {"mat_SellableRem", 40}},
         {{"st_Code", 20},
          {"st_Name", 56},
          {"mst_Location", 34},
          {"st_Amount", 30},
          {"st_Price", 30},
          {"st_ExitablePrice", 30}}},
        {333,
         "inventory/base",
         "ExtInvArtKinds",
         "",
         registered(333),
         {},
         {{"iak_Code", 20},
          {"iak_Name", 66},
          {"iak_OName", 50},
          {"iak_DefaultSeries", 24},
          {"iak_PositionInMenu", 26}}},
        // The goods card: each goods item over its lines, its summed rows
        // or its periods with the running remainders; the quantity-only
        // forms without the values.
        {412,
         "inventory/documents",
         "MatTrans",
         "عمليات كالا",
         registered(412),
         {{"mat_Code", 30}, {"mat_Name", 80}},
         {{"art_Date", 20},
          {"tr_Desc", 42},
          {"itr_DebAmount", 18},
          {"itr_CreAmount", 18},
          {"itr_DebRemAmount", 20},
          {"itr_DebPrice", 22},
          {"itr_CrePrice", 22},
          {"itr_DebRemPrice", 26}}},
        {413,
         "inventory/documents",
         "MatAggedTrans",
         "خلاصه عمليات كالا",
         registered(413),
         {{"mat_Code", 30}, {"mat_Name", 80}},
         {{"itr_AggCode", 24},
          {"itr_AggName", 46},
          {"itr_DebAmount", 18},
          {"itr_CreAmount", 18},
          {"itr_DebRemAmount", 20},
          {"itr_DebPrice", 20},
          {"itr_CrePrice", 20},
          {"itr_DebRemPrice", 22}}},
        {414,
         "inventory/documents",
         "MatDateLedger",
         "خلاصه عمليات يك كالا",
         registered(414),
         {{"mat_Code", 30}, {"mat_Name", 80}},
         {{"dl_StDate", 20},
          {"dl_EndDate", 20},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20},
          {"itr_DebRemAmount", 22},
          {"itr_DebPrice", 28},
          {"itr_CrePrice", 28},
          {"itr_DebRemPrice", 30}}},
        {424,
         "inventory/documents",
         "MatTransNF",
         "عمليات كالا",
         registered(424),
         {{"mat_Code", 30}, {"mat_Name", 80}},
         {{"art_Date", 24},
          {"iart_InvArtKindName", 40},
          {"tr_Desc", 64},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20},
          {"itr_DebRemAmount", 22}}},
        {425,
         "inventory/documents",
         "MatAggedTransNF",
         "خلاصه عمليات كالا",
         registered(425),
         {{"mat_Code", 30}, {"mat_Name", 80}},
         {{"itr_AggCode", 30},
          {"itr_AggName", 90},
          {"itr_DebAmount", 22},
          {"itr_CreAmount", 22},
          {"itr_DebRemAmount", 24}}},
        {426,
         "inventory/documents",
         "MatDateLedgerNF",
         "خلاصه عمليات يك كالا",
         registered(426),
         {{"mat_Code", 30}, {"mat_Name", 80}},
         {{"dl_StDate", 30},
          {"dl_EndDate", 30},
          {"itr_DebAmount", 40},
          {"itr_CreAmount", 40},
          {"itr_DebRemAmount", 48}}},
        // The centre, goods-set, account-detail and batch cards: each master
        // over its lines (of many goods items: no running quantity), its
        // summed rows or its periods; the quantity-only forms without the
        // values.
        {415,
         "inventory/documents",
         "ICTrans",
         "عمليات مركز مصرف يا تامين كالا",
         registered(415),
         {{"ic_Code", 30}, {"ic_Name", 80}},
         {{"art_Date", 18},
          {"mat_Name", 36},
          {"tr_Desc", 30},
          {"itr_DebAmount", 16},
          {"itr_CreAmount", 16},
          {"itr_DebPrice", 22},
          {"itr_CrePrice", 22},
          {"itr_DebRemPrice", 24}}},
        {416,
         "inventory/documents",
         "ICAggedTrans",
         "خلاصه عمليات مركز مصرف يا تامين كالا",
         registered(416),
         {{"ic_Code", 30}, {"ic_Name", 80}},
         {{"itr_AggCode", 24},
          {"itr_AggName", 46},
          {"itr_DebAmount", 18},
          {"itr_CreAmount", 18},
          {"itr_DebRemAmount", 20},
          {"itr_DebPrice", 20},
          {"itr_CrePrice", 20},
          {"itr_DebRemPrice", 22}}},
        {417,
         "inventory/documents",
         "ICDateLedger",
         "خلاصه عمليات يك مركز مصرف يا تامين كالا",
         registered(417),
         {{"ic_Code", 30}, {"ic_Name", 80}},
         {{"dl_StDate", 20},
          {"dl_EndDate", 20},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20},
          {"itr_DebRemAmount", 22},
          {"itr_DebPrice", 28},
          {"itr_CrePrice", 28},
          {"itr_DebRemPrice", 30}}},
        {427,
         "inventory/documents",
         "ICTransNF",
         "عمليات مركز مصرف يا تامين كالا",
         registered(427),
         {{"ic_Code", 30}, {"ic_Name", 80}},
         {{"art_Date", 24},
          {"iart_InvArtKindName", 36},
          {"mat_Name", 46},
          {"tr_Desc", 40},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20}}},
        {428,
         "inventory/documents",
         "ICAggedTransNF",
         "خلاصه عمليات مركز مصرف يا تامين كالا",
         registered(428),
         {{"ic_Code", 30}, {"ic_Name", 80}},
         {{"itr_AggCode", 30},
          {"itr_AggName", 90},
          {"itr_DebAmount", 22},
          {"itr_CreAmount", 22},
          {"itr_DebRemAmount", 24}}},
        {429,
         "inventory/documents",
         "ICDateLedgerNF",
         "خلاصه عمليات يك مركز مصرف يا تامين كالا",
         registered(429),
         {{"ic_Code", 30}, {"ic_Name", 80}},
         {{"dl_StDate", 30},
          {"dl_EndDate", 30},
          {"itr_DebAmount", 40},
          {"itr_CreAmount", 40},
          {"itr_DebRemAmount", 48}}},
        {418,
         "inventory/documents",
         "MatSetTrans",
         "عمليات مجموعه كالا",
         registered(418),
         {{"ms_Name", 110}},
         {{"art_Date", 18},
          {"mat_Name", 36},
          {"tr_Desc", 30},
          {"itr_DebAmount", 16},
          {"itr_CreAmount", 16},
          {"itr_DebPrice", 22},
          {"itr_CrePrice", 22},
          {"itr_DebRemPrice", 24}}},
        {419,
         "inventory/documents",
         "MatSetAggedTrans",
         "خلاصه عمليات مجموعه كالا",
         registered(419),
         {{"ms_Name", 110}},
         {{"itr_AggCode", 24},
          {"itr_AggName", 46},
          {"itr_DebAmount", 18},
          {"itr_CreAmount", 18},
          {"itr_DebRemAmount", 20},
          {"itr_DebPrice", 20},
          {"itr_CrePrice", 20},
          {"itr_DebRemPrice", 22}}},
        {420,
         "inventory/documents",
         "MatSetDateLedger",
         "خلاصه عمليات يك مجموعه كالا",
         registered(420),
         {{"ms_Name", 110}},
         {{"dl_StDate", 20},
          {"dl_EndDate", 20},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20},
          {"itr_DebRemAmount", 22},
          {"itr_DebPrice", 28},
          {"itr_CrePrice", 28},
          {"itr_DebRemPrice", 30}}},
        {430,
         "inventory/documents",
         "MatSetTransNF",
         "عمليات مجموعه كالا",
         registered(430),
         {{"ms_Name", 110}},
         {{"art_Date", 24},
          {"iart_InvArtKindName", 36},
          {"mat_Name", 46},
          {"tr_Desc", 40},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20}}},
        {431,
         "inventory/documents",
         "MatSetAggedTransNF",
         "خلاصه عمليات مجموعه كالا",
         registered(431),
         {{"ms_Name", 110}},
         {{"itr_AggCode", 30},
          {"itr_AggName", 90},
          {"itr_DebAmount", 22},
          {"itr_CreAmount", 22},
          {"itr_DebRemAmount", 24}}},
        {432,
         "inventory/documents",
         "MatSetDateLedgerNF",
         "خلاصه عمليات يك مجموعه كالا",
         registered(432),
         {{"ms_Name", 110}},
         {{"dl_StDate", 30},
          {"dl_EndDate", 30},
          {"itr_DebAmount", 40},
          {"itr_CreAmount", 40},
          {"itr_DebRemAmount", 48}}},
        {421,
         "inventory/documents",
         "InvAccDetsTrans",
         "عمليات انبار يك تركيب حساب و تفصيلي",
         registered(421),
         {{"acd_AccCode", 30}, {"acd_AccName", 80}},
         {{"art_Date", 18},
          {"mat_Name", 36},
          {"tr_Desc", 30},
          {"itr_DebAmount", 16},
          {"itr_CreAmount", 16},
          {"itr_DebPrice", 22},
          {"itr_CrePrice", 22},
          {"itr_DebRemPrice", 24}}},
        {422,
         "inventory/documents",
         "InvAccDetsAggedTrans",
         "تفكيك عمليات انبار يك تركيب حساب و تفصيلي",
         registered(422),
         {{"acd_AccCode", 30}, {"acd_AccName", 80}},
         {{"itr_AggCode", 24},
          {"itr_AggName", 46},
          {"itr_DebAmount", 18},
          {"itr_CreAmount", 18},
          {"itr_DebRemAmount", 20},
          {"itr_DebPrice", 20},
          {"itr_CrePrice", 20},
          {"itr_DebRemPrice", 22}}},
        {423,
         "inventory/documents",
         "InvAccDetsDateLedger",
         "خلاصه عمليات انبار يك تركيب حساب و تفصيلي",
         registered(423),
         {{"acd_AccCode", 30}, {"acd_AccName", 80}},
         {{"dl_StDate", 20},
          {"dl_EndDate", 20},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20},
          {"itr_DebRemAmount", 22},
          {"itr_DebPrice", 28},
          {"itr_CrePrice", 28},
          {"itr_DebRemPrice", 30}}},
        {442,
         "inventory/documents",
         "BatchTrans",
         "عمليات بچ كالا",
         registered(442),
         {{"ib_Code", 30}, {"ib_Name", 80}},
         {{"art_Date", 18},
          {"mat_Name", 36},
          {"tr_Desc", 30},
          {"itr_DebAmount", 16},
          {"itr_CreAmount", 16},
          {"itr_DebPrice", 22},
          {"itr_CrePrice", 22},
          {"itr_DebRemPrice", 24}}},
        {443,
         "inventory/documents",
         "BatchAggedTrans",
         "خلاصه عمليات بچ كالا",
         registered(443),
         {{"ib_Code", 30}, {"ib_Name", 80}},
         {{"itr_AggCode", 24},
          {"itr_AggName", 46},
          {"itr_DebAmount", 18},
          {"itr_CreAmount", 18},
          {"itr_DebRemAmount", 20},
          {"itr_DebPrice", 20},
          {"itr_CrePrice", 20},
          {"itr_DebRemPrice", 22}}},
        {444,
         "inventory/documents",
         "BatchDateLedger",
         "خلاصه عمليات يك بچ كالا",
         registered(444),
         {{"ib_Code", 30}, {"ib_Name", 80}},
         {{"dl_StDate", 20},
          {"dl_EndDate", 20},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20},
          {"itr_DebRemAmount", 22},
          {"itr_DebPrice", 28},
          {"itr_CrePrice", 28},
          {"itr_DebRemPrice", 30}}},
        {445,
         "inventory/documents",
         "BatchTransNF",
         "عمليات بچ كالا",
         registered(445),
         {{"ib_Code", 30}, {"ib_Name", 80}},
         {{"art_Date", 24},
          {"iart_InvArtKindName", 36},
          {"mat_Name", 46},
          {"tr_Desc", 40},
          {"itr_DebAmount", 20},
          {"itr_CreAmount", 20}}},
        {446,
         "inventory/documents",
         "BatchAggedTransNF",
         "خلاصه عمليات بچ كالا",
         registered(446),
         {{"ib_Code", 30}, {"ib_Name", 80}},
         {{"itr_AggCode", 30},
          {"itr_AggName", 90},
          {"itr_DebAmount", 22},
          {"itr_CreAmount", 22},
          {"itr_DebRemAmount", 24}}},
        {447,
         "inventory/documents",
         "BatchDateLedgerNF",
         "خلاصه عمليات يك بچ كالا",
         registered(447),
         {{"ib_Code", 30}, {"ib_Name", 80}},
         {{"dl_StDate", 30},
          {"dl_EndDate", 30},
          {"itr_DebAmount", 40},
          {"itr_CreAmount", 40},
          {"itr_DebRemAmount", 48}}},
        // The inventory balance: a row per goods item, goods item of a set,
        // centre or batch with its movements and balance; the quantity-only
        // forms without the values.
        {448,
         "inventory/documents",
         "MatBal",
         "گردش و موجودي كالاها",
         registered(448),
         {},
         {{"mat_Code", 26},
          {"mat_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24},
          {"bal_DebPrice", 28},
          {"bal_CrePrice", 28},
          {"bal_DebPosPrice", 30}}},
        {449,
         "inventory/documents",
         "MatSetBal",
         "گردش و موجودي كالاهاي يك مجموعه",
         registered(449),
         {},
         {{"mat_Code", 26},
          {"mat_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24},
          {"bal_DebPrice", 28},
          {"bal_CrePrice", 28},
          {"bal_DebPosPrice", 30}}},
        {450,
         "inventory/documents",
         "InvCenterBal",
         "گردش مراكز مصرف يا تامين كالاها",
         registered(450),
         {},
         {{"ic_Code", 26},
          {"ic_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24},
          {"bal_DebPrice", 28},
          {"bal_CrePrice", 28},
          {"bal_DebPosPrice", 30}}},
        {451,
         "inventory/documents",
         "BatchBal",
         "گردش بچهاي كالا",
         registered(451),
         {},
         {{"ib_Code", 26},
          {"ib_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24},
          {"bal_DebPrice", 28},
          {"bal_CrePrice", 28},
          {"bal_DebPosPrice", 30}}},
        {452,
         "inventory/documents",
         "MatBalNF",
         "گردش و موجودي كالاها",
         registered(452),
         {},
         {{"mat_Code", 26},
          {"mat_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24}}},
        {453,
         "inventory/documents",
         "MatSetBalNF",
         "گردش و موجودي كالاهاي يك مجموعه",
         registered(453),
         {},
         {{"mat_Code", 26},
          {"mat_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24}}},
        {454,
         "inventory/documents",
         "InvCenterBalNF",
         "گردش مراكز مصرف يا تامين كالاها",
         registered(454),
         {},
         {{"ic_Code", 26},
          {"ic_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24}}},
        {455,
         "inventory/documents",
         "BatchBalNF",
         "گردش بچهاي كالا",
         registered(455),
         {},
         {{"ib_Code", 26},
          {"ib_Name", 60},
          {"bal_UnitName", 20},
          {"bal_DebAmount", 22},
          {"bal_CreAmount", 22},
          {"bal_DebPosAmount", 24}}},
        // The goods-request balances.
        {782,
         "inventory/documents",
         "MatPreBal",
         "سرجمع درخواستهاي کالاها",
         registered(782),
         {},
         {{"mat_Code", 26},
          {"mat_Name", 60},
          {"bip_UnitName", 20},
          {"bip_Amount", 24},
          {"bip_MAmount", 24},
          {"bip_MRemain", 24},
          {"bip_FcAmount", 24},
          {"bip_FcRemain", 24}}},
        {783,
         "inventory/documents",
         "MatSetPreBal",
         "سرجمع درخواستهاي کالاهاي يک مجموعه",
         registered(783),
         {},
         {{"mat_Code", 26},
          {"mat_Name", 60},
          {"bip_UnitName", 20},
          {"bip_Amount", 24},
          {"bip_MAmount", 24},
          {"bip_MRemain", 24},
          {"bip_FcAmount", 24},
          {"bip_FcRemain", 24}}},
        {784,
         "inventory/documents",
         "InvCenterPreBal",
         "سرجمع درخواستهاي مراکز مصرف یا تامین کالاها",
         registered(784),
         {},
         {{"ic_Code", 26},
          {"ic_Name", 60},
          {"bip_UnitName", 20},
          {"bip_Amount", 24},
          {"bip_MAmount", 24},
          {"bip_MRemain", 24},
          {"bip_FcAmount", 24},
          {"bip_FcRemain", 24}}},
        // The temporary receipt: each sheet's header over its lines.
        {899,
         "inventory/tempreceipts",
         "InvQrtArt",
         "برگه رسيد موقت",
         registered(899),
         {{"iqart_Series", 20}, {"iqart_Num", 24}, {"iqart_Date", 30}, {"iqart_StockName", 50}, {"iqart_Desc", 66}},
         {{"iqtr_Order", 14},
          {"iqtr_MatCode", 26},
          {"iqtr_MatName", 60},
          {"iqtr_Amount", 28},
          {"iqtr_MatUnitName", 22},
          {"iqtr_Desc", 40}}},
        // The temporary receipt lists: a sheet a row with its warehouse,
        // centre and department, or a line a row with its sheet, goods and
        // amount; the range (sheets) and the user's conditions under their
        // title above.
        {903,
         "inventory/tempreceipts",
         "InvQrtArtList",
         "فهرست برگههاي رسيد موقت",
         registered(903),
         {},
         {{"iqart_Series", 14},
          {"iqart_Num", 16},
          {"iqart_Date", 22},
          {"iqart_StockName", 36},
          {"iqart_InvCenterName", 40},
          {"iqart_DeptName", 30},
          {"iqart_Desc", 60}},
         302,
         {},
         0,
         400},
        {904,
         "inventory/tempreceipts",
         "InvQrtTransList",
         "فهرست رخدادهاي رسيد موقت",
         registered(904),
         {},
         {{"iqart_Series", 12},
          {"iqart_Num", 14},
          {"iqart_Date", 22},
          {"iqtr_MatCode", 26},
          {"iqtr_MatName", 56},
          {"iqtr_Amount", 24},
          {"iqtr_MatUnitName", 20},
          {"iqtr_Desc", 44}},
         0,
         {},
         0,
         400},
        // The stock-taking sheet list: a sheet a row in code order.
        {346,
         "inventory/stocktaking",
         "InvCntArtList",
         "فهرست برگههاي شمارش کالا",
         registered(346),
         {},
         {{"icart_Code", 20},
          {"icart_Date", 30},
          {"icart_StockCode", 20},
          {"icart_StockName", 60},
          {"icart_Desc", 80}}},
        // The stock-taking sheet's lines under its header, for the first
        // counts and for the final count; the count tags, a tag a row.
        {348,
         "inventory/stocktaking",
         "InvCntArt",
         "سطرهاي برگه شمارش کالا",
         registered(348),
         {{"icart_Code", 20}, {"icart_Date", 26}, {"icart_StockName", 60}, {"icart_Desc", 84}},
         {{"ictr_MatCode", 26},
          {"ictr_MatName", 56},
          {"ictr_InvBatchCode", 16},
          {"ictr_MatUnitName", 20},
          {"ictr_Cnt1", 20},
          {"ictr_Cnt2", 20},
          {"ictr_Cnt3", 20}}},
        {410,
         "inventory/stocktaking",
         "InvCntArtFinal",
         "سطرهاي برگه شمارش نهايي کالا",
         registered(410),
         {{"icart_Code", 20}, {"icart_Date", 26}, {"icart_StockName", 60}, {"icart_Desc", 84}},
         {{"ictr_MatCode", 24},
          {"ictr_MatName", 46},
          {"ictr_InvBatchCode", 14},
          {"ictr_MatAmount", 22},
          {"ictr_CntFinal", 22},
          {"ictr_DescFinal", 30},
          {"ictr_ErrorDesc", 32}}},
        {345,
         "inventory/stocktaking",
         "InvCntTags",
         "تگهاي انبارگرداني",
         registered(345),
         {},
         {{"ictr_MatCode", 30},
          {"ictr_MatName", 70},
          {"ictr_InvBatchCode", 20},
          {"mst_Location", 40},
          {"ictr_MatUnitName", 30}}},
        // The inventory sheet list: a sheet a row, its voucher number as the
        // list counts it (overall or in the department), the user's
        // conditions (400) under their title above the rows.
        {356,
         "inventory/documents",
         "InvArtList",
         "فهرست برگههاي انبار",
         registered(356),
         {},
         {{"iart_InvArtKindName", 40, "نوع برگه"},
          {"iart_Series", 14, "سري"},
          {"iart_Num", 16, "شماره"},
          {"art_Date", 22, "تاريخ"},
          {"art_CalcNum", 18, "شماره سند"},
          {"iart_InvCenterName", 40, "مركز"},
          {"iart_StockName", 30, "انبار"},
          {"art_Desc", 60, "شرح"}},
         0,
         {},
         0,
         400},
        // The inventory event list: a line a row with its sheet, the
        // voucher number as the list counts it, the goods and the amount;
        // the price only on the set with prices. The user's conditions (400)
        // under their title above the rows.
        {357,
         "inventory/documents",
         "InvTransList",
         "فهرست رخدادهاي انبار",
         registered(357),
         {},
         {{"iart_InvArtKindName", 34, "نوع برگه"},
          {"iart_Series", 12, "سري"},
          {"iart_Num", 14, "شماره"},
          {"art_Date", 22, "تاريخ"},
          {"art_CalcNum", 16, "شماره سند"},
          {"itr_TransKind", 30, "نوع رخداد"},
          {"itr_MatCode", 22, "كد كالا"},
          {"itr_MatName", 44, "نام كالا"},
          {"itr_Amount", 20, "مقدار"},
          {"itr_Price", 26, "بها"},
          {"itr_SerialNum", 24, "شماره سريال"}},
         0,
         {},
         0,
         400},
        // The inventory sheets: the sheet's number, date and warehouse over
        // its lines, each with its kind, goods, warehouse, amount and price.
        {342, "inventory/documents", "RcvInvArts", "برگه ورود كالا", registered(342), sheetHeader, sheetLines},
        {353, "inventory/documents", "ExtInvArts", "برگه خروج كالا", registered(353), sheetHeader, sheetLines},
        {361, "inventory/documents", "XferInvArts", "برگه نقل و انتقال", registered(361), sheetHeader, sheetLines},
        // The sheets' accounting vouchers, laid out as the accounting one.
        {371, "inventory/documents", "InvArt", "سند انبار", registered(371), artHeader, artLines},
        {387, "inventory/documents", "RcvInvArtsNF", "برگه ورود كالا (مقداري)", registered(387), sheetHeader,
         sheetLines},
        {390, "inventory/documents", "ExtInvArtsNF", "برگه خروج كالا (مقداري)", registered(390), sheetHeader,
         sheetLines},
        {396, "inventory/documents", "XferInvArtsNF", "برگه نقل و انتقال (مقداري)", registered(396), sheetHeader,
         sheetLines},
        // The adjustment, opening stock, stock count and closing stock sheets.
        {358, "inventory/documents", "AdjAmountInvArts", "برگه تعديل", registered(358), sheetHeader, sheetLines},
        {393, "inventory/documents", "AdjAmountInvArtsNF", "برگه تعديل (مقداري)", registered(393), sheetHeader,
         sheetLines},
        // The incoming price correction sheet: its prices only, no quantity-only print.
        {383, "inventory/documents", "AdjPriceInvArts", "برگه اصلاح بهاي وارده", registered(383), sheetHeader,
         sheetLines},
        {365, "inventory/documents", "OpenningInvArts", "برگه موجودي ابتداي دوره", registered(365), sheetHeader,
         sheetLines},
        {400, "inventory/documents", "OpenningInvArtsNF", "برگه موجودي ابتداي دوره (مقداري)", registered(400),
         sheetHeader, sheetLines},
        {368, "inventory/documents", "CountingInvArts", "برگه انبارگرداني", registered(368), sheetHeader, sheetLines},
        {403, "inventory/documents", "CountingInvArtsNF", "برگه انبارگرداني (مقداري)", registered(403), sheetHeader,
         sheetLines},
        {439, "inventory/documents", "ClosingInvArtsNF", "برگه موجودي انتهاي دوره (مقداري)", registered(439),
         sheetHeader, sheetLines},
        // The inventory event list in quantities only: no price column.
        {409,
         "inventory/documents",
         "InvTransListNF",
         "فهرست رخدادهاي انبار (مقداري)",
         registered(409),
         {},
         {{"iart_InvArtKindName", 38, "نوع برگه"},
          {"iart_Series", 12, "سري"},
          {"iart_Num", 14, "شماره"},
          {"art_Date", 22, "تاريخ"},
          {"art_CalcNum", 16, "شماره سند"},
          {"itr_TransKind", 32, "نوع رخداد"},
          {"itr_MatCode", 24, "كد كالا"},
          {"itr_MatName", 50, "نام كالا"},
          {"itr_Amount", 22, "مقدار"},
          {"itr_SerialNum", 26, "شماره سريال"}},
         0,
         {},
         0,
         400},
        // The reconciliation's two lists: the voucher lines in the
        // reconciled currency, the statement lines; a cleared row prints
        // on pale green (the template's).
        {213,
         "treasury/reconciliation",
         "ReconTranses",
         "فهرست رخدادها (تصفيه)",
         registered(213),
         {},
         {{"art_CalcNum", 16, "سند"},
          {"art_Date", 20, "تاريخ"},
          {"tr_Desc", 74, "شرح"},
          {"tr_FocusedNum", 20, "شماره موكد"},
          {"tr_EffDeb", 28, "بدهكار"},
          {"tr_EffCre", 28, "بستانكار"}}},
        {215,
         "treasury/reconciliation",
         "ExtTranses",
         "سطرهاي صورتحسابها",
         registered(215),
         {},
         {{"eb_Num", 16, "صورتحساب"},
          {"etr_OrderNum", 14, "رديف"},
          {"etr_Date", 20, "تاريخ"},
          {"etr_Num", 18, "شماره"},
          {"etr_Desc", 68, "شرح"},
          {"etr_Deb", 28, "بدهكار"},
          {"etr_Cre", 28, "بستانكار"}}},
        // The saved discrepancy statements: the list, the summary of one
        // and one over its lines.
        {216,
         "treasury/reconciliation",
         "ReconList",
         "صورت مغايرتهاي ذخيره شده",
         registered(216),
         {},
         {{"rc_Date", 20, "تاريخ"},
          {"acc_Code", 22, "كد حساب"},
          {"acc_Name", 30, "نام حساب"},
          {"det_Code", 16, "كد تفصيلي"},
          {"rc_BitName", 16, "نوع تصفيه"},
          {"rc_Desc", 26, "شرح"},
          {"rc_Rem", 28, "مانده رخدادها"},
          {"rc_ExtRem", 28, "مانده صورتحساب"}}},
        {217,
         "treasury/reconciliation",
         "ReconBrf",
         "خلاصه صورت مغايرت",
         registered(217),
         {},
         {{"rc_Date", 20, "تاريخ"},
          {"acc_Code", 22, "كد حساب"},
          {"rc_Rem", 28, "مانده رخدادها"},
          {"rc_TransDebRem", 28, "مانده رخدادهاي تصفيه نشده"},
          {"rc_ExtTransDebRem", 28, "مانده سطرهاي تصفيه نشده"},
          {"rc_ExtTransDebRemCalced", 30, "مانده محاسبه شده"},
          {"rc_BalRem", 26, "ذخيرهسازي"}}},
        {218,
         "treasury/reconciliation",
         "ReconTransList",
         "ريز رخدادها و سطرها",
         registered(218),
         {{"rc_Date", 24, "تاريخ"},
          {"acc_Code", 30, "كد حساب"},
          {"acc_Name", 60, "نام حساب"},
          {"rc_BitName", 30, "نوع تصفيه"},
          {"rc_Desc", 42, "شرح"}},
         {{"rtr_IsExt", 20, "نوع"},
          {"rtr_Date", 20, "تاريخ"},
          {"rtr_Num", 20, "شماره"},
          {"rtr_Desc", 70, "شرح"},
          {"rtr_Deb", 28, "بدهكار"},
          {"rtr_Cre", 28, "بستانكار"}},
         // the chosen lines and sides above them
         3},
        // The clearing worksheet's two lists: the lines by number with the
        // number's remainder, and one row per number.
        {893,
         "treasury/reconciliation",
         "CLRTranses",
         "",
         registered(893),
         {},
         {{"tr_CLRNum", 18, "شماره موكد"},
          {"art_CalcNum", 16, "سند"},
          {"art_Date", 20, "تاريخ"},
          {"tr_Desc", 48, "شرح"},
          {"tr_CLREffDeb", 28, "بدهكار"},
          {"tr_CLREffCre", 28, "بستانكار"},
          {"tr_CLRRemDebPos", 28, "مانده"}}},
        {894,
         "treasury/reconciliation",
         "CLRFNums",
         "",
         registered(894),
         {},
         {{"clr_Num", 26, "شماره موكد"},
          {"clr_EffDeb", 32, "بدهكار"},
          {"clr_EffCre", 32, "بستانكار"},
          {"clr_RemDeb", 32, "مانده بدهكار"},
          {"clr_RemCre", 32, "مانده بستانكار"},
          {"clr_IsCleared", 32, "تسويه شده"}}},
        // The receipts and payments lists: the centre's kind and the
        // entity's nature print as their names; the entity's centre and
        // account come from the definitions the list includes.
        {219,
         "treasury/receipts",
         "OpCenters",
         "فهرست مراکز عمليات مالي",
         registered(219),
         {},
         {{"op_Code", 25, "كد مركز"},
          {"op_Name", 60, "نام مركز"},
          {"op_Kind", 25, "نوع مركز"},
          {"op_BankName", 40, "نام بانك"},
          {"op_BankAccNum", 35, "شماره حساب بانكي"}}},
        {221,
         "treasury/receipts",
         "AccPacks",
         "فهرست نهادهاي دريافت و پرداخت",
         registered(221),
         {},
         {{"cfcap_Code", 30, "کد نهاد"},
          {"cfcap_Name", 60, "نام نهاد"},
          {"op_Code", 20, "كد مركز"},
          {"acc_Code", 30, "كد حساب"},
          {"cfcap_Type", 25, "ماهيت نهاد"}}},
        // The entity balance: each entity's turnover and balances due
        // inside the due-date range and in all.
        {233,
         "treasury/receipts",
         "AccPacksBal",
         "تراز نهادهاي دريافت و پرداخت",
         registered(233),
         {},
         {{"cfcap_Code", 16},
          {"cfcap_Name", 40},
          {"Bal_Deb3", 33, "بدهكار سررسيد شده"},
          {"Bal_Cre3", 33, "بستانكار سررسيد شده"},
          {"Bal_DebRem", 33},
          {"Bal_CreRem", 33}},
         200},
        {223,
         "treasury/receipts",
         "ChequeBooks",
         "فهرست دسته چكها",
         registered(223),
         {},
         {{"op_Code", 20, "كد مركز"},
          {"op_Name", 50, "نام مركز"},
          {"cfccb_Series", 15, "سري"},
          {"cfccb_StNum", 20, "شماره شروع"},
          {"cfccb_Count", 18, "تعداد برگها"},
          {"cfccb_RemainedCount", 22, "باقيمانده"}}},
        {225,
         "treasury/receipts",
         "CFCDocs",
         "فهرست مدارك دريافت و پرداخت",
         registered(225),
         {},
         {{"cfcd_Kind", 18, "نوع"},
          {"cfcd_Type", 20, "ماهيت"},
          {"cfcd_Num", 18, "شماره"},
          {"cfcd_Date", 20, "تاريخ"},
          {"cfcd_Amount", 26, "مبلغ"},
          {"cfcd_State", 18, "وضعيت"},
          {"cfcd_DueTo", 40, "در وجه"},
          {"cfcd_About", 40, "بابت"}}},
        {228,
         "treasury/receipts",
         "RctCats",
         "فهرست انواع رسيد",
         registered(228),
         {},
         {{"rcc_Code", 18, "كد"},
          {"rcc_Name", 60, "نام نوع رسيد"},
          {"rcc_DDKind", 24, "ماهيت"},
          {"pmd_Desc", 56, "مجموعه ستون چاپي"},
          {"rcc_Series", 24, "سري پيش فرض"}}},
        {229,
         "treasury/receipts",
         "Rcts",
         "فهرست رسيدها",
         registered(229),
         {},
         {{"rcc_Name", 40, "نوع رسيد"},
          {"rc_Series", 14, "سري"},
          {"rc_Num", 18, "شماره"},
          {"rc_Date", 22, "تاريخ"},
          {"art_CalcNum", 18, "شماره سند"},
          {"rc_Desc", 56, "شرح"},
          {"rc_Canceled", 18, "باطل شده"}}},
        // A receipt: its number, date and category over its main lines and
        // its counterparty lines, on the same columns.
        {231, "treasury/receipts", "RctReceipt", "رسيد دريافت", registered(231), rctHeader, rctLines, 0, rctLines, 701},
        {232, "treasury/receipts", "RctPayment", "رسيد پرداخت", registered(232), rctHeader, rctLines, 0, rctLines, 702},
        // The payroll's free program lists and a program's symbols.
        {815,
         "payroll/programs",
         "WOtherPrgs",
         "فهرست ساير برنامهها",
         registered(815),
         {},
         {{"op_Code", 20, "كد برنامه"},
          {"op_Name", 70, "نام برنامه"},
          {"op_OName", 50, "نام ديگر (لاتين)"},
          {"op_SrcSize", 30, "اندازه متن برنامه"}}},
        // A program's source as the program editor prints it.
        {817,
         "payroll/definitions",
         "WEditor",
         "چاپ یک برنامه",
         registered(817),
         {},
         {{"we_Src_Prn", 186, "متن برنامه", true}}},
        {818,
         "payroll/programs",
         "WSymbols",
         "فهرست فيلدها و متغيرهاي يک برنامه",
         registered(818),
         {},
         {{"wsl_Kind", 50, "نوع"},
          {"wsl_Symbol", 25, "نماد"},
          {"wsl_Desc", 75, "نام"},
          {"wsl_Changed", 20, "تغییر کرده"}}},
        {819,
         "payroll/programs",
         "WProcessDef",
         "فهرست پردازههاي اضافي",
         registered(819),
         {},
         {{"pd_Code", 20, "كد پردازه"},
          {"pd_Name", 70, "نام پردازه"},
          {"pd_OName", 50, "نام ديگر (لاتين)"},
          {"pd_SrcSize", 30, "اندازه متن پردازه"}}},
        // The payroll's calculation methods and a method's constants.
        {821,
         "payroll/definitions",
         "WSysPrgs",
         "فهرست روشهاي محاسبه دستمزد",
         registered(821),
         {},
         {{"sp_MonthStr", 36, "ماه و سال"},
          {"sp_PostSrcSize", 34, "اندازه برنامه ثبت حقوق"},
          {"sp_DepostSrcSize", 34, "اندازه برنامه حذف حقوق"},
          {"sp_TCExists", 30, "جدول مقادير ثابت"},
          {"sp_Note", 52, "يادداشت"}}},
        // The personnel worksheet: each person's numbers and names with his
        // department and unit; no setting presets it.
        {WFixInfFormKind,
         "payroll/definitions",
         "WFixInf",
         "مشخصات پايه پرسنلي",
         []() -> TPrnTemplate* { return Create<TWFixInfPrnTmpl>(nullptr); },
         {},
         {{"fi_Num", 22},
          {"fi_CardNum", 22},
          {"fi_Surname", 40},
          {"fi_Name", 30},
          {"fi_DeptNameLU", 36},
          {"fi_OrgUnitName", 36}},
         0,
         {},
         WFixInfShippedPrintId},
        {825,
         "payroll/definitions",
         "WTC",
         "جدول مقادير ثابت",
         registered(825),
         {},
         {{"tc_Num", 18, "شماره"},
          {"tc_Name", 60, "نام مقدار ثابت"},
          {"tc_DataType", 30, "نوع"},
          {"tc_DataFloat", 28, "عدد اعشاري"},
          {"tc_DataInteger", 20, "عدد صحيح"},
          {"tc_DataDate", 30, "تاريخ"}}},
        // The payroll's determinant groups and event kinds.
        {800,
         "payroll/definitions",
         "WEnumGroups",
         "فهرست گروههاي معينكننده",
         registered(800),
         {},
         {{"eg_Code", 20, "كد گروه"},
          {"eg_Name", 70, "نام گروه"},
          {"eg_OName", 50, "نام ديگر (لاتين)"},
          {"eg_HasLookup", 30, "نام قابل انتخاب"}}},
        {802,
         "payroll/definitions",
         "WEnums",
         "فهرست اعضاي معينكننده",
         registered(802),
         {},
         {{"en_Code", 20, "كد عضو"},
          {"en_Name", 60, "نام عضو"},
          {"en_OName", 40, "نام ديگر (لاتين)"},
          {"en_DetCode", 30, "كد تفصيلي"},
          {"en_AccCode", 30, "كد حساب"}}},
        // The payroll field definitions of the four kinds.
        {786,
         "payroll/definitions",
         "WFixDef",
         "فهرست فيلدهاي مشخصات پايه پرسنلي",
         registered(786),
         {},
         {{"fd_Num", 18, "شماره"},
          {"fd_Name", 70, "نام فيلد"},
          {"fd_DataType", 44, "نوع داده"},
          {"fd_Kind", 30, "نوع فيلد"},
          {"fd_StrLen", 20, "طول"}}},
        {806,
         "payroll/definitions",
         "WWRDef",
         "فهرست فيلدهاي اطلاعات متغير ماهانه",
         registered(806),
         {},
         {{"wrd_Num", 18, "شماره"},
          {"wrd_Name", 70, "نام فيلد"},
          {"wrd_DataType", 44, "نوع داده"},
          {"wrd_EnumGroupName", 50, "گروه معين كننده"}}},
        {808,
         "payroll/definitions",
         "WMainDef",
         "فهرست فيلدهاي اطلاعات اصلي حقوق",
         registered(808),
         {},
         {{"md_Num", 18, "شماره"},
          {"md_Name", 70, "نام فيلد"},
          {"md_DataType", 44, "نوع داده"},
          {"md_Kind", 24, "نوع فيلد"},
          {"md_RefKind", 34, "مرجع"}}},
        {810,
         "payroll/definitions",
         "WTransDef",
         "فهرست فيلدهاي رخدادها",
         registered(810),
         {},
         {{"trd_Num", 18, "شماره"},
          {"trd_Name", 70, "نام فيلد"},
          {"trd_DataType", 44, "نوع داده"},
          {"trd_TransKindName", 50, "نوع رخداد"}}},
        {812, "payroll/definitions", "WOrgUnits", "درخت واحدهاي سازماني", registered(812)},
        // The payroll export methods of the four kinds with their lines.
        {861,
         "payroll/definitions",
         "WDBFExpDefs",
         "روشهاي صدور اطلاعات اصلي به فايل DBF",
         registered(861),
         {{"ded_Code", 20, "كد"}, {"ded_Name", 70, "نام"}, {"ded_FileName", 96, "نام فایل DBF"}},
         {{"del_DstFieldNum", 50, "فیلد مقصد"},
          {"del_ContentType", 80, "نوع محتوی"},
          {"del_FixStr", 56, "عبارت ثابت"}}},
        {865,
         "payroll/definitions",
         "WTxtExpDefs",
         "روشهاي صدور اطلاعات اصلي به فايل Text",
         registered(865),
         {{"ted_Code", 20, "كد"}, {"ted_Name", 70, "نام"}, {"ted_SeparatorDesc", 96, "جداکننده فيلدها"}},
         {{"tel_ContentType", 80, "نوع محتوی"}, {"tel_Width", 30, "عرض فیلد"}, {"tel_FixStr", 76, "عبارت ثابت"}}},
        {869,
         "payroll/definitions",
         "WTRDBFExpDefs",
         "روشهاي صدور اطلاعات رخدادها به فايل DBF",
         registered(869),
         {{"ded_Code", 20, "كد"},
          {"ded_Name", 60, "نام"},
          {"ded_TRKindName", 40, "نوع رخداد"},
          {"ded_FileName", 66, "نام فایل DBF"}},
         {{"del_DstFieldNum", 50, "فیلد مقصد"},
          {"del_ContentType", 80, "نوع محتوی"},
          {"del_FixStr", 56, "عبارت ثابت"}}},
        {873,
         "payroll/definitions",
         "WTRTxtExpDefs",
         "روشهاي صدور اطلاعات رخدادها به فايل Text",
         registered(873),
         {{"ted_Code", 20, "كد"},
          {"ted_Name", 60, "نام"},
          {"ted_TRKindName", 40, "نوع رخداد"},
          {"ted_SeparatorDesc", 66, "جداکننده فيلدها"}},
         {{"tel_ContentType", 80, "نوع محتوی"}, {"tel_Width", 30, "عرض فیلد"}, {"tel_FixStr", 76, "عبارت ثابت"}}},
        // The payroll voucher and the list of given payroll vouchers.
        {788, "payroll/definitions", "WageArt", "سند دستمزد", registered(788), artHeader, artLines},
        {WTransListFormKind,
         "payroll/definitions",
         "WTransList",
         "فهرست رخدادهاي دستمزد",
         transList,
         {},
         transLines,
         0,
         {},
         WTransListShippedPrintId},
        {860,
         "payroll/definitions",
         "WArtList",
         "مرور اسناد دستمزد",
         registered(860),
         {},
         {{"art_Num", 20, "شماره"},
          {"art_Date", 22, "تاريخ"},
          {"art_Desc", 70, "شرح"},
          {"art_ATSDeb", 30, "بدهكار"},
          {"art_ATSCre", 30, "بستانكار"}}},
        // The voucher patterns of salary data and of wage events with their
        // lines, the texts of their code patterns and other uses.
        {849,
         "payroll/definitions",
         "WFinPats",
         "روشهاي تشکيل سند دستمزد",
         registered(849),
         {{"fp_Code", 20, "كد"}, {"fp_Name", 110, "نام"}, {"fp_Kind", 56, "نوع سند حاصله"}},
         {{"fpl_ContentType", 56, "نوع محتوي"},
          {"fpl_IsCredit", 20, "ماهيت"},
          {"fpl_AccDetPatDesc", 60, "الگوي کد"},
          {"fpl_AuxDesc", 50, "ساير"}}},
        {920,
         "payroll/definitions",
         "WTransFinPats",
         "روشهاي تشکيل سند از رخدادهای دستمزد",
         registered(920),
         {{"trfp_Code", 20, "كد"}, {"trfp_Name", 110, "نام"}, {"trfp_TRKindName", 56, "نوع رخداد"}},
         {{"trfpl_ContentType", 56, "نوع محتوي"},
          {"trfpl_IsCredit", 20, "ماهيت"},
          {"trfpl_AccDetPatDesc", 60, "الگوي کد"},
          {"trfpl_AuxDesc", 50, "ساير"}}},
        // The pictures of one person: his number and name over each
        // picture's order and description with the picture beside them.
        {WFixImagesFormKind,
         "payroll/definitions",
         "WFixImages",
         "فهرست تصاوير پرسنل",
         []() -> TPrnTemplate* { return Create<TWFixImagesPrnTmpl>(nullptr, static_cast<TDataDef*>(nullptr)); },
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}},
         {{"fimg_Order", 16}, {"fimg_Desc", 60}, {"fimg_Image", 110, nullptr, false, true}}},
        // The salary posting runs and the back-pay runs.
        {840,
         "payroll/definitions",
         "WMainLogs",
         "سوابق محاسبه و ثبت حقوق",
         registered(840),
         {},
         {{"ml_MonthStr", 30, "ماه"},
          {"ml_Desc", 76, "شرح"},
          {"ml_RecCount", 18, "تعداد"},
          {"ml_InserterName", 34, "کاربر"},
          {"ml_DateTime", 28, "تاريخ و زمان"}}},
        {841,
         "payroll/definitions",
         "WBPLogs",
         "سوابق اجراي محاسبه معوقه",
         registered(841),
         {},
         {{"bpl_MonthStr", 30, "ماه"},
          {"bpl_Desc", 76, "شرح"},
          {"bpl_RecCount", 18, "تعداد"},
          {"bpl_InserterName", 34, "کاربر"},
          {"bpl_DateTime", 28, "تاريخ و زمان"}}},
        // The complete personnel record: each person's number and name over
        // his lines, one per payroll field. Its definitions are made by the
        // record's manager: the texts name them "WDDMstDSD" and "WDDDetDSD".
        {WFixRecFormKind,
         "payroll/definitions",
         "WFixRec",
         "رکورد کامل مشخصات پايه پرسنلي",
         []() -> TPrnTemplate* { return Create<TWFixRecPrnTmpl>(nullptr); },
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}},
         {{"fr_Num", 18}, {"fr_Name", 60}, {"fr_DataType", 34}, {"fr_NData", 50}, {"fr_NAuxOName", 34}}},
        // The monthly variables, the main salary record and the back-pay
        // record of a person: his number and name (and the month) over his
        // lines, likewise.
        {WWRRecFormKind,
         "payroll/definitions",
         "WWRRec",
         SWWRRecDlgCaption,
         []() -> TPrnTemplate* { return Create<TWWRRecPrnTmpl>(nullptr); },
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}},
         {{"fr_Num", 18}, {"fr_Name", 60}, {"fr_DataType", 34}, {"fr_NData", 50}, {"fr_NAuxOName", 34}}},
        {WMainRecFormKind,
         "payroll/definitions",
         "WMainRec",
         SWMainRecDlgCaption,
         []() -> TPrnTemplate* { return Create<TWMainRecPrnTmpl>(nullptr); },
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}, {"mi_MonthStr", 46}},
         {{"fr_Num", 18}, {"fr_Name", 60}, {"fr_DataType", 34}, {"fr_NData", 50}, {"fr_NAuxOName", 34}}},
        {WBPRecFormKind,
         "payroll/definitions",
         "WBPRec",
         SWBPRecDlgCaption,
         []() -> TPrnTemplate* { return Create<TWBPRecPrnTmpl>(nullptr); },
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}, {"mi_MonthStr", 46}},
         {{"fr_Num", 18}, {"fr_Name", 60}, {"fr_DataType", 34}, {"fr_NData", 50}, {"fr_NAuxOName", 34}}},
        // The control report's salary record: the person over the lines
        // of his calculated row, the record's month above them.
        {WPrePostRecFormKind,
         "payroll/definitions",
         "WPrePostRec",
         SWPrePostRecTitle,
         []() -> TPrnTemplate* {
           return Create<TWPrePostRecPrnTmpl>(
               nullptr, WPrePostRecFormKind, 0, [] { return std::make_unique<TWPrePostRecParams>(); }, nullptr);
         },
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}},
         {{"fr_Num", 18}, {"fr_Name", 60}, {"fr_DataType", 34}, {"fr_NData", 50}, {"fr_NAuxOName", 34}},
         WPrePostRecMonthVar,
         {},
         WPrePostRecShippedPrintId},
        // The main salary report and the comparative back-pay report: the
        // person and the month of each salary with its department and
        // unit, under the report's months; no setting presets them.
        {827,
         "payroll/definitions",
         "WMainRep",
         "گزارش اصلي دستمزد",
         mainRep(wmrmMain),
         {},
         mainRepLines,
         WMainRepMonthVar,
         {},
         WMainRepShippedPrintId},
        // The monthly variables worksheet: each person's numbers and names
        // (a fresh system has no monthly field yet); no setting presets it.
        {WWRInfFormKind,
         "payroll/definitions",
         "WWRInf",
         "اطلاعات متغير ماهانه",
         []() -> TPrnTemplate* { return Create<TWWRInfPrnTmpl>(nullptr); },
         {},
         {{"fi_Num", 22}, {"fi_CardNum", 22}, {"fi_Surname", 40}, {"fi_Name", 30}},
         0,
         {},
         WWRInfShippedPrintId},
        // The events worksheet and the events list: the person and the
        // event's date, series and number. Shipped without an event kind;
        // each kind gets its copy when it is made.
        {WTransWorksheetFormKind,
         "payroll/definitions",
         "WTransWorksheet",
         "کاربرگ رخدادهاي دستمزد",
         transWorksheet,
         {},
         transLines,
         0,
         {},
         WTransWorksheetShippedPrintId},
        {WFixTransesFormKind,
         "payroll/definitions",
         "WFixTranses",
         "رخدادهاي دستمزد يکي از پرسنل",
         fixTranses,
         {{"fi_Num", 40}, {"fi_Surname_Name", 100}},
         {{"wtr_EffDate", 40}, {"wtr_Series", 30}, {"wtr_Num", 40}},
         0,
         {},
         WFixTransesShippedPrintId},
        {839,
         "payroll/definitions",
         "WBPRep",
         "گزارش مقايسهاي معوقه",
         mainRep(wmrmBP),
         {},
         mainRepLines,
         WMainRepMonthVar,
         {},
         WBPRepShippedPrintId},
        // The pay slips: each person's month with his department and unit;
        // the monthly salary report: each person over his months.
        {WPayBillFormKind,
         "payroll/definitions",
         "WPayBill",
         "فيش حقوق",
         payBill,
         {},
         mainRepLines,
         0,
         {},
         WPayBillShippedPrintId},
        {WFixMainRepFormKind,
         "payroll/definitions",
         "WFixMainRep",
         "گزارش ماهانه حقوق پرسنل",
         fixMainRep,
         {{"fi_Num", 30}, {"fi_Surname", 60}, {"fi_Name", 50}, {"fi_OrgUnitName", 46}},
         {{"mi_MonthStr", 40}, {"mi_DeptName", 60}, {"mi_OrgUnitName", 60}},
         0,
         {},
         WFixMainRepShippedPrintId},
        // The back-pay worksheet: the month's rows with the person's
        // department and unit; the back-pay history: each salary over its
        // runs with their times, descriptions and voucher states.
        {WBPWRFormKind,
         "payroll/definitions",
         "WBPWRInf",
         "کاربرگ محاسبه معوقه",
         bpwrInf,
         {},
         {{"fi_Num", 24}, {"fi_Surname", 46}, {"fi_Name", 36}, {"fi_DeptName", 46}, {"fi_OrgUnitName", 46}},
         WBPWRMonthVar,
         {},
         WBPWRInfShippedPrintId},
        {WMainBPRepFormKind,
         "payroll/definitions",
         "WMainBPRep",
         "سوابق معوقه يک رکورد اصلي حقوق",
         mainBPRep,
         {{"fi_Num", 30}, {"fi_Surname", 60}, {"fi_Name", 50}, {"mi_MonthStr", 46}},
         {{"bpi_BPLDateTime", 50}, {"bpi_BPLDesc", 80}, {"bpi_HasArt", 56}},
         0,
         {},
         WMainBPRepShippedPrintId},
        // The salary report of organisation units: each unit over its
        // people's salaries of the months; the aggregated salary report:
        // its rows' kinds and names under the months.
        {WOUMainRepFormKind,
         "payroll/definitions",
         "WOUMainRep",
         "گزارش حقوق واحد سازماني",
         ouMainRep,
         {{"ou_Code", 30}, {"ou_Name", 90}},
         {{"fi_Num", 22}, {"fi_Surname", 40}, {"fi_Name", 30}, {"mi_MonthStr", 28}, {"mi_DeptName", 34}},
         WOURepMonthVar,
         {},
         WOUMainRepShippedPrintId},
        // The events report of organisation units: each unit over its
        // people's events. Shipped without an event kind, as the events'
        // prints.
        {WOUTransRepFormKind,
         "payroll/definitions",
         "WOUTransRep",
         "گزارش رخدادهاي واحد سازماني",
         ouTransRep,
         {{"ou_Code", 30}, {"ou_Name", 90}},
         {{"fi_Num", 22},
          {"fi_Surname", 40},
          {"fi_Name", 30},
          {"wtr_EffDate", 28},
          {"wtr_Series", 18},
          {"wtr_Num", 22}},
         0,
         {},
         WOUTransRepShippedPrintId},
        {WAggedRepFormKind,
         "payroll/definitions",
         "WAggedRep",
         "گزارش سرجمع",
         aggedRep,
         {},
         {{"agr_KindStr", 50}, {"agr_CodeName", 90}},
         WAggedRepMonthVar,
         {},
         WAggedRepShippedPrintId},
        // The events' aggregated report: its rows' kinds and names under
        // the levels. Shipped without an event kind, as the events' prints.
        {WTRAggedRepFormKind,
         "payroll/definitions",
         "WTRAggedRep",
         "گزارش سرجمع از رخدادها",
         trAggedRep,
         {},
         {{"agr_KindStr", 50}, {"agr_CodeName", 90}},
         WAggedRepLevelsVar,
         {},
         WTRAggedRepShippedPrintId},
        {919,
         "payroll/definitions",
         "WTransKinds",
         "فهرست انواع رخدادها",
         registered(919),
         {},
         {{"trk_Code", 20, "كد نوع رخداد"},
          {"trk_Name", 70, "نام نوع رخداد"},
          {"trk_OName", 50, "نام ديگر (لاتين)"},
          {"trk_DefSeries", 30, "سري پيش فرض"}}},
        // The events of one instrument: the instrument above its lines,
        // the voucher range over the lines.
        {243,
         "treasury/receipts",
         "CFCDocTrans",
         "ريز عمليات يك مدرك دريافت و پرداخت",
         registered(243),
         {{"cfcd_Kind", 20, "نوع"},
          {"cfcd_Type", 24, "ماهيت"},
          {"cfcd_Num", 24, "شماره"},
          {"cfcd_Date", 24, "تاريخ"},
          {"cfcd_Amount", 30, "مبلغ"}},
         voucherLines,
         101},
        // The reports of one entity: the entity above its lines.
        {244, "treasury/receipts", "CFCAPTrans", "ريز عمليات نهاد دريافت و پرداخت", registered(244), entityHeader,
         voucherLines, 101},
        {245, "treasury/receipts", "CFCAPLedger", "دفتر نهاد دريافت و پرداخت", registered(245), entityHeader,
         ledgerLines, 101},
        {246, "treasury/receipts", "CFCAPArtLedger", "دفتر نهاد (سرجمع برحسب اسناد)", registered(246), entityHeader,
         artLedgerLines, 101},
        {247,
         "treasury/receipts",
         "CFCAPDateLedger",
         "خلاصه عمليات نهاد دريافت و پرداخت",
         registered(247),
         entityHeader,
         {{"tr_RepOrder", 14},
          {"tr_Desc", 66},
          {"bal_Deb", 26},
          {"bal_Cre", 26},
          {"tr_RemDebPos", 26},
          {"tr_RemCrePos", 26}},
         101},
        // The due-date status of one entity: its due classes and periods
        // under the due-date range.
        {252,
         "treasury/receipts",
         "CFCAPDueDateLedger",
         "خلاصه وضعيت سررسيد نهاد دريافت و پرداخت",
         registered(252),
         entityHeader,
         {{"tr_RepOrder", 12},
          {"tr_Desc", 58},
          {"bal_Deb", 24},
          {"bal_Cre", 24},
          {"tr_RemDebPos", 24},
          {"tr_RemCrePos", 24}},
         200},
        // The operations of an account, a detail account and an entity by
        // due date: the lines between the summary rows, under the due-date
        // range.
        {234,
         "treasury/receipts",
         "CFCLedgerAcc",
         "تفکيک عمليات حساب بر حسب تاريخ سررسيد",
         registered(234),
         {{"acc_Code", 40}, {"acc_Name", 80}},
         dueLedgerLines,
         200},
        {235,
         "treasury/receipts",
         "CFCLedgerDet",
         "تفکيک عمليات تفصيلي بر حسب تاريخ سررسيد",
         registered(235),
         {{"det_Code", 40}, {"det_Name", 80}},
         dueLedgerLines,
         200},
        {236, "treasury/receipts", "CFCLedgerAccPack", "تفکيک عمليات نهاد بر حسب تاريخ سررسيد", registered(236),
         entityHeader, dueLedgerLines, 200},
        // One entity's operations by instruments under the due-date range:
        // a row per instrument or total, and the lines grouped by
        // instrument.
        {239,
         "treasury/receipts",
         "CFCAccPackDoc",
         "تفكيك عمليات نهاد به مدارك دريافت و پرداخت (سرجمع)",
         registered(239),
         entityHeader,
         {{"cfcd_Num", 18},
          {"cfccb_Desc", 50},
          {"cfcd_DueDate", 20},
          {"cfcd_Deb", 26},
          {"cfcd_Cre", 26},
          {"cfcd_RemDebPos", 23},
          {"cfcd_RemCrePos", 23}},
         200},
        {242,
         "treasury/receipts",
         "CFCAccPackTransDoc",
         "تفكيك عمليات نهاد به مدارك دريافت و پرداخت (گروهبندي شده)",
         registered(242),
         entityHeader,
         {{"tr_DueDate", 20},
          {"art_CalcNum", 14},
          {"tr_CFCDocNumStr", 40},
          {"tr_Desc", 56},
          {"tr_Deb", 28},
          {"tr_Cre", 28}},
         200},
        // The operations check: one row per faulty instrument.
        {255,
         "treasury/receipts",
         "CFCDocsCtrl",
         "بررسي درستي عمليات مدارك دريافت و پرداخت",
         registered(255),
         {},
         {{"cfcd_Kind", 16, "نوع"},
          {"cfcd_Type", 18, "ماهيت"},
          {"cfcd_Num", 18, "شماره"},
          {"cfcd_Date", 20, "تاريخ"},
          {"cfcd_Amount", 26, "مبلغ"},
          {"cfcd_ErrorStr", 88, "شرح خطا"}}},
        // The receipt and payment voucher: its header over the lines with
        // their instruments' numbers.
        {201,
         "treasury/receipts",
         "CFCArt",
         "سند دريافت و پرداخت",
         registered(201),
         artHeader,
         {{"tr_AccCode", 22}, {"tr_AccName", 44}, {"tr_Desc", 50}, {"cfcd_Num", 26}, {"tr_Deb", 32}, {"tr_Cre", 32}}},
        {940,
         accounts,
         "AccList",
         "فهرست حسابها",
         registered(940),
         {},
         {{"acc_Code", 40, "كد حساب"}, {"acc_Name", 110, "نام حساب"}}},
    };
    std::sort(t.begin(), t.end(), [](const TPrintLayout& a, const TPrintLayout& b) { return a.Kind < b.Kind; });
    return t;
  }();
  return table;
}

namespace {

const char* const kGeneralModule = "designer/print";

// The resource a module's prints are read from: the prefix of the resource
// file its folder holds, so that the file written again keeps the name the
// module's build and its server registration use; a folder without one
// (a module's first prints) gets "<the module's last folder>prints".
QString resourceName(const QString& module, const QString& folder) {
  if (module == QLatin1String(kGeneralModule))
    return QStringLiteral("prndefprints");
  const QStringList qrcs = QDir(folder).entryList({QStringLiteral("*.qrc")}, QDir::Files, QDir::Name);
  if (qrcs.size() > 1)
    throw Exception(QStringLiteral("%1 holds more than one resource file").arg(folder));
  if (qrcs.size() == 1) {
    QFile f(folder + QLatin1Char('/') + qrcs.front());
    if (!f.open(QIODevice::ReadOnly))
      throw Exception(QStringLiteral("%1 cannot be read").arg(f.fileName()));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<qresource prefix=\"/([^\"]+)\"")).match(QString::fromUtf8(f.readAll()));
    if (!m.hasMatch())
      throw Exception(QStringLiteral("%1 names no resource prefix").arg(f.fileName()));
    return m.captured(1);
  }
  return module.section(QLatin1Char('/'), -1) + QStringLiteral("prints");
}

}  // namespace

QStringList PrintModules() {
  QStringList out{QLatin1String(kGeneralModule)};
  for (const TPrintLayout& l : PrintLayouts())
    if (!out.contains(QLatin1String(l.Module)))
      out << QLatin1String(l.Module);
  return out;
}

std::vector<TShippedPrintFile> ModulePrintFiles(const QString& module, const QString& folder) {
  std::vector<TShippedPrintFile> out;
  Owned<TSettings> presets(Create<TSettings>());
  QString index =
      QStringLiteral("# The print templates and column sets this module ships: kind, maker id, file, description.\n");
  if (module == QLatin1String(kGeneralModule)) {
    index += QStringLiteral("0\t1\tGeneral\tفرم عمومي\n");
    out.push_back({QStringLiteral("General.Template.dfm"), GeneralTemplateText()});
  }
  for (const TPrintLayout& l : PrintLayouts()) {
    if (module != QLatin1String(l.Module))
      continue;
    const int orvaId = l.OrvaId > 0 ? l.OrvaId : -presets->GetMDDefNum(l.Kind);
    if (orvaId <= 0)
      throw Exception(QStringLiteral("kind %1 has no built-in column set").arg(l.Kind));
    // Without a description of its own: the report's, as its print dialog
    // names it.
    QString desc = QString::fromUtf8(l.Desc);
    if (desc.isEmpty())
      if (const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::PrnTemplates, l.Kind); row && row->DataDef)
        desc = (row->DataDef()->DescZpd.isEmpty() ? row->DataDef()->Desc() : row->DataDef()->DescZpd).left(60);
    if (desc.isEmpty())
      throw Exception(QStringLiteral("kind %1 has no description").arg(l.Kind));
    index += QStringLiteral("%1\t%2\t%3\t%4\n").arg(l.Kind).arg(orvaId).arg(QLatin1String(l.File), desc);
    out.push_back({QLatin1String(l.File) + QStringLiteral(".Columns.dfm"), ColumnSetText(l)});
  }
  out.insert(out.begin(), {QStringLiteral("prints.tsv"), index});
  const QString resource = resourceName(module, folder);
  QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/%1\">\n").arg(resource);
  for (const TShippedPrintFile& f : out)
    qrc += QStringLiteral("  <file>%1</file>\n").arg(f.Name);
  qrc += QStringLiteral("</qresource>\n</RCC>\n");
  out.push_back({resource + QStringLiteral(".qrc"), qrc});
  return out;
}
