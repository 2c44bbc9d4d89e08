// The screen kinds of the accounts' lists and of the ledgers' and balances'
// reports, walked with the program's modules: every field a kind's grid
// shows by default carries a Persian description, which becomes its column
// title; none is titled with its field name (acc_Code, art_Num, tr_Desc,
// dl_StDate, bal_Deb). Keys and links to other rows are no columns.
#include "app/tests/commands/ProgramWindowFixture.h"
#include "core/DataSetDef.h"
#include "ui/main/DefKinds.h"

#include <QRegularExpression>
#include <functional>

namespace {

class KindCaptionsTest : public ProgramWindowFixture {
 protected:
  KindCaptionsTest() : ProgramWindowFixture(QStringLiteral("vivur-captions")) {}
};

// The account and detail trees and the reports of the ledgers and balances.
bool listOrReportKind(int kind) { return kind == 107 || kind == 109 || (kind >= 124 && kind <= 165); }

bool shownByDefault(const TDDField* fd) {
  if (fd->FieldName.endsWith(QLatin1String("Key")))
    return false;
  switch (fd->Kind()) {
    case dfkData:
    case dfkCltCalc:
    case dfkCltIntCalc:
    case dfkSrvCalc:
    case dfkLookUp:
    case dfkAggregate: return fd->Visible;
    default: return false;
  }
}

}  // namespace

TEST_F(KindCaptionsTest, NoGridOfAScreenKindIsTitledWithAFieldName) {
  static const QRegularExpression latinName(QStringLiteral("^[A-Za-z0-9_]+$"));
  QStringList untitled;
  int fields = 0;
  const std::vector<int> kinds = TDefKindHandlers::Kinds(TDefDispatcher::FormDefs);
  ASSERT_FALSE(kinds.empty());
  for (int kind : kinds) {
    if (!listOrReportKind(kind))
      continue;
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, kind);
    if (!row || !row->DataDef)
      continue;
    TDataDef* dd = row->DataDef();
    if (!dd)
      continue;
    std::function<void(TDataSetDef*)> walk = [&](TDataSetDef* dsd) {
      if (!dsd)
        return;
      for (int i = 0; i < dsd->Fields()->Count(); ++i) {
        const TDDField* fd = dsd->Fields()->GetItem(i);
        if (!shownByDefault(fd))
          continue;
        ++fields;
        if (fd->Desc.trimmed().isEmpty() || latinName.match(fd->Desc.trimmed()).hasMatch())
          untitled << QStringLiteral("%1 %2.%3").arg(kind).arg(dd->Name(), fd->FieldName);
      }
      for (int i = 0; i < dsd->DetailCount(); ++i)
        walk(dsd->GetDetailDef(i));
    };
    walk(dd->_DataSetDef());
  }
  EXPECT_GT(fields, 0);
  untitled.removeDuplicates();
  EXPECT_TRUE(untitled.isEmpty()) << untitled.size()
                                  << " fields titled by name: " << untitled.join(QStringLiteral(", ")).toStdString();
}
