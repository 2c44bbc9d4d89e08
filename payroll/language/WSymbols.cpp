/*
 * Collects the symbols a program names into a list without duplicates, carries that list to and
 * from XML, and tests a stored list against the field definitions. Find and Add use tag and number
 * together as the key, and loading goes through Add as well, so a text that repeats a symbol still
 * gives one entry. ValidateSymbols loads the text into a temporary list and looks up each field
 * symbol in the manager that belongs to its tag.
 */
#include "payroll/language/WSymbols.h"

#include "core/XMLUtils.h"
#include "payroll/language/WFieldMngr.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

namespace {
// Booleans travel as integers: true -1, false 0; any other integer reads true.
int boolAttr(bool v) { return v ? -1 : 0; }
}  // namespace

QString TWSymbol::GetTokenText() const {
  // Indexed by the tag's value, so the order must follow TWSymbolTag from wstConst to wstTrans.
  static const char* const tags[] = {"TC", "FI", "WR", "MA", "OM", "DM", "NM", "TR"};
  if (Tag >= wstConst && Tag <= wstTrans)
    return QLatin1String(tags[Tag]) + QString::number(Num);
  // Ten numbers share a letter: 137 gives letter 13, which is N, and digit 7, so N7; 259 gives Z9.
  if (Tag == wstVar && Num >= 0 && Num <= 259)
    return QString(QChar(u'A' + Num / 10)) + QString::number(Num % 10);
  return QString();
}

TWSymbol* TWSymbols::Find(int tag, int num) const {
  for (const auto& sym : items_)
    if (sym->Tag == tag && sym->Num == num)
      return sym.get();
  return nullptr;
}

TWSymbol* TWSymbols::Add(int tag, int num, bool changed, const QString& desc) {
  if (TWSymbol* sym = Find(tag, num)) {
    if (tag == wstVar && desc.size() > sym->Desc.size())
      sym->Desc = desc;
    if (changed)
      sym->Changed = true;
    return sym;
  }
  auto sym = std::make_unique<TWSymbol>();
  sym->Tag = tag;
  sym->Num = num;
  sym->Changed = changed;
  sym->Desc = desc;
  items_.push_back(std::move(sym));
  // The list owns the symbol through a unique_ptr, so this pointer stays valid while items_ grows
  // and ends with Clear.
  return items_.back().get();
}

void TWSymbols::LoadFromXML(TDOMDocument& doc) {
  Clear();
  const TDOMNode root = doc.documentElement();
  Ref = GetXMLAttrInt(root, l1("Ref")) != 0;
  const TDOMNodeList nodes = root.selectNodes(l1("SYM"));
  for (const TDOMNode& n : nodes)
    Add(GetXMLAttrInt(n, l1("Tag")), GetXMLAttrInt(n, l1("Num")), GetXMLAttrInt(n, l1("Changed")) != 0,
        GetXMLAttrStr(n, l1("Desc")));
}

void TWSymbols::SaveToXML(TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  root.setAttribute(l1("Ref"), boolAttr(Ref));
  for (const auto& sym : items_) {
    const TDOMNode n = root.appendChild(doc.createElement(l1("SYM")));
    n.setAttribute(l1("Tag"), sym->Tag);
    n.setAttribute(l1("Num"), sym->Num);
    n.setAttribute(l1("Desc"), EscapeXMLText(sym->Desc));
    n.setAttribute(l1("Changed"), boolAttr(sym->Changed));
  }
}

bool TWSymbols::ValidateSymbols(const QString& symbolText, bool allowRefWrites, TWFieldMngr* trans, TWFieldMngr* main,
                                TWFieldMngr* wr, TWFieldMngr* fix) {
  if (symbolText.trimmed().isEmpty())
    return true;
  TWSymbols list;
  list.LoadFromXMLText(symbolText);
  for (int i = 0; i < list.Count(); ++i) {
    const TWSymbol& sym = *list.Items(i);
    TWFieldMngr* mngr = nullptr;
    switch (sym.Tag) {
      case wstFix: mngr = fix; break;
      case wstWR: mngr = wr; break;
      case wstMain:
      case wstMainOther:
      case wstMainDiff:
      case wstMainNM: mngr = main; break;
      case wstTrans: mngr = trans; break;
      default: break;
    }
    // Constants and variables have no manager, and a null manager leaves the symbols of its tags
    // unchecked.
    if (!mngr)
      continue;
    const TWFieldDef* def = mngr->FindByNum(sym.Num);
    if (!def || def->DataType == wdtText)
      return false;
    // Reading a referenced field stays valid; the refusal concerns a symbol of the plain main tag
    // that the program writes.
    if (sym.Tag == wstMain && sym.Changed && !allowRefWrites) {
      const auto* m = dynamic_cast<const TWMainFieldDef*>(def);
      if (m && m->IsRefField())
        return false;
    }
  }
  return true;
}
