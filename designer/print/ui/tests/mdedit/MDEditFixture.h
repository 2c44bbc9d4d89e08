// The column-set editor over the list template (a sub-detail with its
// header and footer), without a server; the component editor's answers
// are given by the tests.
#pragma once

#include "designer/print/ui/tests/pages/PagesFixture.h"

#include "designer/print/ui/MDEditForm.h"
#include "report/ui/ZpdMetaData.h"

class TTestMDEditForm : public TMDEditForm {
 public:
  using TMDEditForm::TMDEditForm;
  // The editor's answer for a part (none: Cancel).
  std::function<int(int pageHint, TPersistent* part)> OnEdit;
  int EditComponent(int pageHint, TPersistent* part, int, int) override {
    ++Edits;
    return OnEdit ? OnEdit(pageHint, part) : 2;
  }
  int Edits = 0;
};

struct Editor {
  PrintDefs d;
  TTestMDEditForm* f = nullptr;
  explicit Editor(const QString& dfm = QString()) {
    RegisterZpdMetaDataClasses();
    f = Create<TTestMDEditForm>(
        nullptr, 7, QStringLiteral("Set"), d.dlg,
        [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* { return Create<TSimpleTemplate>(owner, dd); },
        [](TPrnTemplate* t) {
          t->SetBiDiMode(bdRightToLeft);
          return QStringLiteral("List");
        });
    f->Prepare(dfm);
  }
  ~Editor() { f->Free(); }
  TZpdMetaData* md() const { return f->Model(); }
  TZpdRow* row(int r) const { return md()->Rows()->Items(r); }
  QStringList bands() const {
    QStringList out;
    for (int r = 0; r < md()->Rows()->Count(); ++r)
      out << row(r)->BandName();
    return out;
  }
  QStringList widths() const {
    QStringList out;
    for (int c = 0; c < md()->Cols()->Count(); ++c)
      out << QString::number(md()->Cols()->Items(c)->Width());
    return out;
  }
  QStringList caps(int r) const {
    QStringList out;
    for (int c = 0; c < md()->Cols()->Count(); ++c)
      out << row(r)->Cell(c)->FixCap();
    return out;
  }
  int rowOf(const char* band) const { return md()->Rows()->IndexOfBandName(QString::fromLatin1(band)); }
  // A group on the detail row whose editor chose `field`.
  void addGroup(const QString& field) {
    f->Select(rowOf("DetailBand"), 0);
    f->OnEdit = [field](int hint, TPersistent* part) {
      EXPECT_EQ(hint, 1);
      static_cast<TZpdRow*>(part)->SetGrpFieldDesc(field);
      return 1;
    };
    f->btn_AddGroupRowClick(nullptr);
    f->OnEdit = nullptr;
  }
};
