#include "accounting/breakdowns/ui/ArtSplitDesign.h"

#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/breakdowns/ui/ArtSplitPrn.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TceArtSplitParamsFrame, TceMLBalParamsFrame, nullptr, [](TClassBuilder<TceArtSplitParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TArtSplitZfdDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TArtSplitZfdDlg>&) {})
VIVUR_DEFINE_CLASS(TArtSplitMDDlg, TMDDefDlg, nullptr, [](TClassBuilder<TArtSplitMDDlg>&) {})
VIVUR_DEFINE_CLASS(TArtSplitZpdDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TArtSplitZpdDlg>&) {})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The field a control shows, whatever its class calls it.
QString fieldOf(TPersistent* component) {
  if (!component)
    return QString();
  for (const char* prop : {"FieldName", "_FieldName", "DataField"})
    try {
      return GetPropValue(component, QString::fromLatin1(prop)).toString();
    } catch (const Exception&) {
    }
  return QString();
}

// The conditions page second among a bound control's pages.
void insertCondPage(std::vector<int>& ids) {
  if (!ids.empty())
    ids.insert(ids.begin() + 1, ArtSplitCondPage);
}

void followField(TObject* editor, const QString& fieldName) {
  if (TceArtSplitParamsFrame* page = FindArtSplitParamsPage(editor))
    page->SetConditionsEnabled(IsArtSplitColumnField(fieldName));
}

TPrnTemplateFactory artSplitTemplate() {
  return [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TArtSplitPrnTmpl>(owner, dataDef);
  };
}

TDataDef* artSplitDD() {
  if (!ArtSplitDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher split's definitions are not made"));
  return ArtSplitDD_DM->dd_ArtSplit;
}

// The conditions page's class and caption, else the base dialog's.
template <class Base>
const TClassInfo* condFrameClass(Base* dlg, bool isNew, int partKind, int id, TPersistent* c) {
  return id == ArtSplitCondPage ? &TceArtSplitParamsFrame::StaticClassInfo()
                                : dlg->Base::GetFrameClass(isNew, partKind, id, c);
}

template <class Base>
QString condFrameCaption(Base* dlg, int id) {
  return id == ArtSplitCondPage ? u(SMLBalCondsCaption) : dlg->Base::GetFrameCaption(id);
}

}  // namespace

bool IsArtSplitColumnField(const QString& fieldName) { return ArtSplitKindOfField(fieldName) >= 0; }

// ---- the conditions page ----

TceArtSplitParamsFrame::TceArtSplitParamsFrame(TComponent* owner, TCompEditDlg* editor)
    : TceMLBalParamsFrame(owner, editor) {
  // A voucher split condition has no cleared states: the list stays fully
  // ticked out of sight, so it neither refuses a save nor writes a set.
  cb_ChkStates->SetVisible(false);
  if (auto* label = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lbl_ChkStates"))))
    label->SetVisible(false);
  cb_ApplyToSum =
      PlaceCaptioned<TCheckBox>(this, ts_Arts, "cb_ApplyToSum", "در جمع سطر تاثير داده شود", 10, 232, 240);
}

void TceArtSplitParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TceMLBalParamsFrame::LoadFromComponent(document, component);
  if (component)
    SetConditionsEnabled(IsArtSplitColumnField(fieldOf(component)));
  for (int i = 0; i < cb_ChkStates->Items()->Count(); ++i)
    cb_ChkStates->SetChecked(i, true);
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  if (!root.isNull())
    cb_ApplyToSum->SetChecked(root.getAttribute(QStringLiteral("ApplySum")).toInt() != 0);
}

void TceArtSplitParamsFrame::Validate() const {
  TceMLBalParamsFrame::Validate();
  for (int row = 0; row < 6; ++row) {
    const QString st = StCodes[size_t(row)]->GetCode(), end = EndCodes[size_t(row)]->GetCode();
    if (!st.isEmpty() && !end.isEmpty() && st > end)
      throw Exception(u(SArtSplitBadCodeRange).arg(row == 0 ? u("حساب") : u("تفصيلي %1").arg(row)));
  }
}

void TceArtSplitParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent* component) {
  if (document && CondsActive())
    Validate();
  TceMLBalParamsFrame::SaveToComponent(document, component);
  if (document && CondsActive() && cb_ApplyToSum->Checked())
    document->documentElement().setAttribute(QStringLiteral("ApplySum"), 1);
}

TceArtSplitParamsFrame* FindArtSplitParamsPage(TObject* editor) {
  auto* e = dynamic_cast<TCompEditDlg*>(editor);
  if (!e)
    return nullptr;
  for (int i = 0; i < e->GetPageCount(); ++i)
    if (auto* p = dynamic_cast<TceArtSplitParamsFrame*>(e->GetPage(i)))
      return p;
  return nullptr;
}

// ---- the definition dialogs ----

TArtSplitZfdDlg::TArtSplitZfdDlg(TComponent* owner, IAppServer* broker)
    : TZfdDefDlg(owner, broker, artSplitDD(), ArtSplitKind, true,
                 TFormDefFrameClass{&TArtSplitCDSFrame::StaticClassInfo(),
                                    []() -> TBaseCDSFrame* { return Create<TArtSplitCDSFrame>(); },
                                    {}}) {}

void TArtSplitZfdDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZfdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (dynamic_cast<TZfdColumn*>(c) || dynamic_cast<TZFGField*>(c) ||
      (c && (c->ClassName() == QLatin1String("TZfdDBText") || c->ClassName() == QLatin1String("TZfdDBEdit"))))
    insertCondPage(ids);
}

const TClassInfo* TArtSplitZfdDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return condFrameClass<TZfdDefDlg>(this, isNew, partKind, id, c);
}

QString TArtSplitZfdDlg::GetFrameCaption(int id) { return condFrameCaption<TZfdDefDlg>(this, id); }

void TArtSplitZfdDlg::FormFieldChanged(TObject* editor, TDDField* field) {
  TZfdDefDlg::FormFieldChanged(editor, field);
  followField(editor, field ? field->FieldName : QString());
}

TArtSplitMDDlg::TArtSplitMDDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker)
    : TMDDefDlg(owner, artSplitTemplate(), templates, ArtSplitKind, artSplitDD(), broker) {}

void TArtSplitMDDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TMDDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (dynamic_cast<TZpdCell*>(c) || dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c))
    insertCondPage(ids);
}

const TClassInfo* TArtSplitMDDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return condFrameClass<TMDDefDlg>(this, isNew, partKind, id, c);
}

QString TArtSplitMDDlg::GetFrameCaption(int id) { return condFrameCaption<TMDDefDlg>(this, id); }

void TArtSplitMDDlg::CellFieldChanged(TObject* editor, TField* field) {
  TMDDefDlg::CellFieldChanged(editor, field);
  followField(editor, field ? field->FieldName : QString());
}

void TArtSplitMDDlg::PrintFieldChanged(TObject* editor, TField* field) {
  TMDDefDlg::PrintFieldChanged(editor, field);
  followField(editor, field ? field->FieldName : QString());
}

TArtSplitZpdDlg::TArtSplitZpdDlg(TComponent* owner, IAppServer* broker)
    : TZpdDefDlg(owner, artSplitTemplate(), ArtSplitKind, artSplitDD(), broker) {}

void TArtSplitZpdDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZpdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if ((c && c->ClassName() == QLatin1String("TZpdDBText")) || dynamic_cast<TZpdExpr*>(c) ||
      dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c) || dynamic_cast<TZPFGField*>(c))
    insertCondPage(ids);
}

const TClassInfo* TArtSplitZpdDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return condFrameClass<TZpdDefDlg>(this, isNew, partKind, id, c);
}

QString TArtSplitZpdDlg::GetFrameCaption(int id) { return condFrameCaption<TZpdDefDlg>(this, id); }

void TArtSplitZpdDlg::PrintFieldChanged(TObject* editor, TField* field) {
  TZpdDefDlg::PrintFieldChanged(editor, field);
  followField(editor, field ? field->FieldName : QString());
}

void RegisterArtSplitCeFrames() { RegisterCeFrame<TceArtSplitParamsFrame>(); }

// ---- openers ----

namespace {

template <class Dlg, class Make>
Dlg* openDefs(TParentMainForm* mainWindow, Make make) {
  return OpenKindDefinitionDlg<Dlg>(mainWindow, ArtSplitKind, [&]() -> Dlg* {
    TOrvaCltApp* app = OrvaCltApp();
    return make(app, app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr);
  });
}

}  // namespace

TZfdDefDlg* ShowArtSplitFormDefs(TParentMainForm* mainWindow) {
  return openDefs<TArtSplitZfdDlg>(mainWindow, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TArtSplitZfdDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

TMDDefDlg* ShowArtSplitMDDefs(TParentMainForm* mainWindow) {
  return openDefs<TArtSplitMDDlg>(mainWindow, [&](TOrvaCltApp* app, IAppServer* broker) {
    return Create<TArtSplitMDDlg>(static_cast<TComponent*>(mainWindow), app ? app->SingleZpdCDS() : nullptr, broker);
  });
}

TZpdDefDlg* ShowArtSplitPrnDefs(TParentMainForm* mainWindow) {
  return openDefs<TArtSplitZpdDlg>(mainWindow, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TArtSplitZpdDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

void RegisterArtSplitDefKinds(TParentMainForm* mainWindow) {
  const std::pair<TDefDispatcher, std::function<void()>> dispatchers[] = {
      {TDefDispatcher::FormDefs, [mainWindow] { ShowArtSplitFormDefs(mainWindow); }},
      {TDefDispatcher::PrnTemplates, [mainWindow] { ShowArtSplitPrnDefs(mainWindow); }},
      {TDefDispatcher::MDDefs, [mainWindow] { ShowArtSplitMDDefs(mainWindow); }}};
  for (const auto& [dispatcher, open] : dispatchers) {
    TDefKindRow r;
    r.Open = [open = open](int, int) { open(); };
    TDefKindHandlers::Register(dispatcher, ArtSplitKind, r);
  }
}
