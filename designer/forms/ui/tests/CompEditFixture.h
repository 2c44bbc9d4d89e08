// The component editor's test fixture: a definition dialog over a small
// data definition answering the screen catalogue (with pages that refuse,
// fill their space or take keys when asked), an editor set up on one
// component, and the user's pick in a combo box.
#pragma once

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

namespace {

// A page that refuses its save: with a message, or silently.
class TceRefusingFrame : public TceFrame {
  VIVUR_CLASS(TceRefusingFrame)
 public:
  using TceFrame::TceFrame;
  static inline int Refusals = 0;  // how many saves still refuse
  static inline bool Silent = false;
  void SaveToComponent(TDOMDocument*, TPersistent*) override {
    if (Refusals <= 0)
      return;
    --Refusals;
    if (Silent)
      Abort();
    throw Exception(QStringLiteral("refused"));
  }
};
VIVUR_DEFINE_CLASS(TceRefusingFrame, TceFrame, nullptr, [](auto&) {})
constexpr int RefusingId = 200;

// A layout page that fills its space.
class TceFillingFrame : public TceFrame, public ICeLayoutPage {
  VIVUR_CLASS(TceFillingFrame)
 public:
  using TceFrame::TceFrame;
  bool Fills = true;
  bool FillsSpace() const override { return Fills; }
  void DropFill() override { Fills = false; }
};
VIVUR_DEFINE_CLASS(TceFillingFrame, TceFrame, nullptr, [](auto&) {})
constexpr int FillingId = 201;

// A page that takes one key with one shift state and records every key it
// was offered.
class TceKeyFrame : public TceFrame {
  VIVUR_CLASS(TceKeyFrame)
 public:
  using TceFrame::TceFrame;
  static inline QStringList Offered;
  quint16 Takes = 0;
  TShiftState TakesShift = 0;
  void HandleShortCut(quint16& key, TShiftState shift) override {
    Offered << QStringLiteral("%1:%2:%3").arg(PageId).arg(key).arg(shift);
    if (key == Takes && shift == TakesShift)
      key = 0;
  }
};
VIVUR_DEFINE_CLASS(TceKeyFrame, TceFrame, nullptr, [](auto&) {})
constexpr int KeyIds[] = {202, 203};

// A definition dialog over a small data definition that answers the screen
// catalogue (and, when asked, one refusing page after the others).
class TTestCeDefDlg : public TBaseDefDlg {
 public:
  using TBaseDefDlg::TBaseDefDlg;
  bool WithRefusing = false, WithFilling = false, WithKeys = false;
  int GetKind() const override { return 0; }
  void SetKind(int) override {}
  QString GetComponentDesc(TPersistent* c) override { return c ? c->ClassName() : QString(); }
  QString GetPartCaption(int) override { return QString(); }
  QString GetEditCaption(int) override { return QString(); }
  void GetFrameIds(bool, int, TPersistent* c, std::vector<int>& ids) override {
    ids = ScreenFrameIds(c);
    if (WithRefusing)
      ids.push_back(RefusingId);
    if (WithFilling)
      ids.insert(ids.begin(), FillingId);
    if (WithKeys)
      ids.insert(ids.end(), std::begin(KeyIds), std::end(KeyIds));
  }
  const TClassInfo* GetFrameClass(bool, int, int id, TPersistent*) override {
    if (id == FillingId)
      return &TceFillingFrame::StaticClassInfo();
    if (id == KeyIds[0] || id == KeyIds[1])
      return &TceKeyFrame::StaticClassInfo();
    return id == RefusingId ? &TceRefusingFrame::StaticClassInfo() : CeFrameClass(ScreenFrameClassName(id));
  }
  QString GetFrameCaption(int id) override { return ScreenFrameCaption(id); }
};

struct Defs {
  TDataDef* dataDef = Create<TDataDef>(nullptr);
  TDataSetDef* root = Create<TDataSetDef>(nullptr);
  TDataSetDef* detail = Create<TDataSetDef>(nullptr);
  TTestCeDefDlg* dlg = nullptr;
  Defs() {
    RegisterDesignableClasses();
    RegisterCoreCeFrames();
    RegisterCeFrame<TceRefusingFrame>();
    RegisterCeFrame<TceFillingFrame>();
    RegisterCeFrame<TceKeyFrame>();
    root->Desc = QStringLiteral("Vouchers");
    detail->Desc = QStringLiteral("Lines");
    detail->SetMasterDataSetDef(root);
    field("Name", dftString);
    field("Amount", dftCurrency);
    field("Issued", dftDate);
    field("At", dftTime);
    field("Count", dftInteger);
    field("Paid", dftBoolean);
    field("Notes", dftMemo);
    field("Row", dftInteger)->SetKind(dfkOrder);
    field("Total", dftCurrency)->SetKind(dfkCltCalc);
    dataDef->SetDataSetDef(root);
    dlg = Create<TTestCeDefDlg>(nullptr, dataDef);
  }
  ~Defs() {
    dlg->Free();
    dataDef->Free();
    detail->Free();
    root->Free();
  }
  TDDField* field(const char* name, TDDFieldDataType type) {
    TDDField* f = root->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Desc = f->FieldName + QStringLiteral(" desc");
    f->SetDataType(type);
    return f;
  }
  TDDField* byName(const char* name) const { return root->FindField(QString::fromLatin1(name)); }
};

// A component editor set up on one component, freed with the fixture.
struct Editor {
  TCompEditDlg* e;
  TDOMDocument doc;
  Editor(Defs& d, TPersistent* c, bool isNew = false) {
    e = Create<TCompEditDlg>(nullptr, d.dlg, 0, 0);
    e->Setup(isNew, 3, &doc, c);
  }
  ~Editor() { e->Free(); }
  template <class T>
  T* page() const {
    return static_cast<T*>(e->FindPage(T::StaticClassInfo()));
  }
  QStringList tabs() const {
    QStringList out;
    for (int i = 0; i < e->PageControl->PageCount(); ++i)
      out << e->PageControl->Pages(i)->Caption();
    return out;
  }
};

// Picks the entry of a combo whose text is `text`, as the user does.
void Pick(TComboBox* combo, const QString& text) {
  const int i = combo->Items()->IndexOf(text);
  ASSERT_GE(i, 0) << text.toStdString();
  combo->SetItemIndex(i);
  combo->OnChange(combo);
}

}  // namespace
