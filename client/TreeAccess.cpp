#include "client/TreeAccess.h"

#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"

int TBaseAccDetTreeAccessInf::RC(int index) const {
  switch (index) {
    case 1:
      return RC1;
    case 2:
      return RC2;
    case 3:
      return RC3;
    case 4:
      return RC4;
    default:
      throw ERangeError(QStringLiteral("Reference code index out of range (%1)").arg(index));
  }
}

TTreeAccess::~TTreeAccess() = default;

TTreeAccessInf* TTreeAccess::CreateInf() { return new TTreeAccessInf; }

void TTreeAccess::ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) {
  const TFields& f = dataSet->Fields();
  inf->Key = f[0]->AsInteger();
  inf->Code = f[1]->AsString();
  inf->Name = f[2]->AsString();
  inf->OtherName = f[3]->AsString();
  inf->Level = f[4]->AsInteger();
}

void TTreeAccess::ReadInf() {
  infs_.clear();
  index_.clear();
  PrepareQuery();
  TDataSet* ds = GetDataSet();
  ds->Open();
  try {
    int level = 1, parent = -1;
    std::vector<int> parents;
    auto corrupt = [] { throw Exception(QStringLiteral("Sys Error: Corrupt tree in TTreeAccess.ReadInf!")); };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int rowLevel = ds->Fields()[4]->AsInteger();
      if (rowLevel > level + 1)
        corrupt();
      if (rowLevel == level + 1) {
        parents.push_back(parent);
        parent = Count() - 1;
      } else {
        for (int climb = level - rowLevel; climb > 0; --climb) {
          if (parents.empty())  // a level below the first one
            corrupt();
          parent = parents.back();
          parents.pop_back();
        }
      }
      std::unique_ptr<TTreeAccessInf> inf(CreateInf());
      ReadFields(inf.get(), ds);
      inf->Parent = parent;
      index_.emplace(inf->Key, Count());  // the first node of a key wins
      infs_.push_back(std::move(inf));
      level = rowLevel;
    }
  } catch (...) {
    ds->Close();
    throw;
  }
  ds->Close();
}

TTreeAccessInf* TTreeAccess::findKey(int key, const char* missing) const {
  const auto it = index_.find(key);
  if (it == index_.end())
    throw Exception(QString::fromLatin1(missing));
  return infs_[size_t(it->second)].get();
}

TTreeAccessInf* TTreeAccess::GetData(int key, int level) {
  for (TTreeAccessInf* inf = findKey(key, "Sys Error: ASrchKey not found in TTreeAccess.GetData!");;) {
    if (inf->Level == level)
      return inf;
    if (inf->Parent < 0)
      return nullptr;
    inf = Items(inf->Parent);
  }
}

TTreeAccessInf* TBaseAccDetTreeAccess::CreateInf() { return new TBaseAccDetTreeAccessInf; }

void TBaseAccDetTreeAccess::ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) {
  TTreeAccess::ReadFields(inf, dataSet);
  auto* acc = static_cast<TBaseAccDetTreeAccessInf*>(inf);
  const TFields& f = dataSet->Fields();
  acc->RC1 = f[5]->AsInteger();
  acc->RC2 = f[6]->AsInteger();
  acc->RC3 = f[7]->AsInteger();
  acc->RC4 = f[8]->AsInteger();
  acc->GovCode = f[9]->AsString();
}

int TBaseAccDetTreeAccess::GetRCode(int key, int level, int codeIndex) {
  if (codeIndex < 1 || codeIndex > 4)
    throw ERangeError(QStringLiteral("Reference code index out of range (%1)").arg(codeIndex));
  for (TTreeAccessInf* inf = findKey(key, "Sys Error: ASrchKey not found in TBaseAccDetTreeAccess.GetRCode!");;) {
    const auto* acc = static_cast<const TBaseAccDetTreeAccessInf*>(inf);
    if (acc->Level <= level && acc->RC(codeIndex) != 0)
      return acc->RC(codeIndex);
    if (inf->Parent < 0)
      return 0;
    inf = Items(inf->Parent);
  }
}
