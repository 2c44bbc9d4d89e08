// The print component editor pages over a print-template dialog that
// needs no server: a small data definition, an unbound template with its
// report and bands, and an editor set up on one component.
#pragma once

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/PceFieldsFrame.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdTemplateReader.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

// A definition dialog over a data definition answering the print
// components' page catalogue.
class TTestPrintDefDlg : public TBaseDefDlg {
 public:
  using TBaseDefDlg::TBaseDefDlg;
  int GetKind() const override { return 0; }
  void SetKind(int) override {}
  QString GetComponentDesc(TPersistent* c) override { return c ? c->ClassName() : QString(); }
  QString GetPartCaption(int) override { return QString(); }
  QString GetEditCaption(int) override { return QString(); }
  void GetFrameIds(bool, int, TPersistent* c, std::vector<int>& ids) override { ids = ZpdFrameIds(c); }
  const TClassInfo* GetFrameClass(bool, int, int id, TPersistent*) override { return ZpdFrameClass(id); }
  QString GetFrameCaption(int id) override { return ZpdFrameCaption(id); }
};

struct PrintDefs {
  TDataDef* dataDef = Create<TDataDef>(nullptr);
  TDataSetDef* root = Create<TDataSetDef>(nullptr);
  TTestPrintDefDlg* dlg = nullptr;
  TPrnTemplate* tmpl = nullptr;
  PrintDefs() {
    RegisterZpdComponentClasses();
    RegisterPrintCeFrames();
    root->Desc = QStringLiteral("Vouchers");
    field("Name", dftString);
    field("Amount", dftCurrency)->SetUnitRelation(urMainCurrBased);
    field("Rate", dftFloat);
    field("Issued", dftDate);
    field("At", dftTime);
    field("Count", dftInteger);
    field("Photo", dftBlob)->BlobType = dbtImage;
    field("Raw", dftBinary);
    dataDef->SetDataSetDef(root);
    dlg = Create<TTestPrintDefDlg>(nullptr, dataDef);
    tmpl = Create<TPrnTemplate>(nullptr, dataDef);
    tmpl->SetBiDiMode(bdRightToLeft);
  }
  ~PrintDefs() {
    tmpl->Free();
    dlg->Free();
    dataDef->Free();
    root->Free();
  }
  TDDField* field(const char* name, TDDFieldDataType type) {
    TDDField* f = root->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Desc = f->FieldName + QStringLiteral(" desc");
    f->SetDataType(type);
    return f;
  }
  // A component of the template's class on `parent`.
  template <class T>
  T* place(TWinControl* parent, const char* name, double left, double top, double width, double height) {
    T* c = Create<T>(tmpl);
    c->SetName(QString::fromLatin1(name));
    c->SetParent(parent);
    c->Size()->SetLeft(left);
    c->Size()->SetTop(top);
    c->Size()->SetWidth(width);
    c->Size()->SetHeight(height);
    return c;
  }
};

// A component editor set up on one component, freed with the fixture.
struct PageEditor {
  TCompEditDlg* e;
  TDOMDocument doc;
  PageEditor(PrintDefs& d, TPersistent* c) {
    e = Create<TCompEditDlg>(nullptr, d.dlg, 0, 0);
    e->Setup(false, 0, &doc, c);
  }
  ~PageEditor() { e->Free(); }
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
  // Every page's save, as OK does; the refusal's text, or empty.
  QString save(TPersistent* c) {
    try {
      e->SaveToComponent(&doc, c);
    } catch (const EAbort&) {
      return QStringLiteral("<abort>");
    } catch (const Exception& x) {
      return x.message();
    }
    return QString();
  }
};

// Picks the entry of a combo, as the user does.
inline void Pick(TComboBox* combo, int index) {
  combo->SetItemIndex(index);
  if (combo->OnChange)
    combo->OnChange(combo);
}
