/*
 * Joins a fixed table of command rows with a changeable map of handlers, both keyed by the
 * command's name. The Register functions wrap a module's show routine in a handler, taking the
 * kind or image from the row when they register; RequireCommandFacility reads its row when called.
 */
#include "ui/main/MainCommands.h"

#include "client/ui/OrvaCltApp.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ParentForm.h"

#include <map>

const std::vector<TMainCommandRow>& MainCommandRows() {
  static const std::vector<TMainCommandRow> rows = {
#include "ui/main/MainCommands.inc"
  };
  return rows;
}

const TMainCommandRow* FindMainCommandRow(const QString& name) {
  static const std::map<QString, const TMainCommandRow*> byName = [] {
    std::map<QString, const TMainCommandRow*> m;
    // Separators and rows named with a dash are left out. If a name occurs twice, emplace keeps
    // the first row. The pointers hold because the table is never changed.
    for (const TMainCommandRow& row : MainCommandRows())
      if (row.Kind != mcSeparator && *row.Name != '-')
        m.emplace(QString::fromLatin1(row.Name), &row);
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

namespace {

std::map<QString, TMainCommand>& commands() {
  static std::map<QString, TMainCommand> m;
  return m;
}

}  // namespace

void RegisterMainCommand(const QString& name, TMainCommand handler) { commands()[name] = std::move(handler); }

void UnregisterMainCommand(const QString& name) { commands().erase(name); }

// A name registered with an empty function counts as having no handler, so the result can be
// called without a further test.
const TMainCommand* FindMainCommand(const QString& name) {
  auto it = commands().find(name);
  return it == commands().end() || !it->second ? nullptr : &it->second;
}

// The handler keeps the bare form pointer, so it must be replaced or unregistered before the form
// is destroyed.
void RegisterReuseFirst(const QString& name, TParentForm* form, const TClassInfo* frameClass,
                        std::function<void()> show) {
  RegisterMainCommand(name, [form, frameClass, show = std::move(show)] {
    if (!form || !form->ActivateFrameOfClass(frameClass))
      show();
  });
}

void RegisterReuseFirst(const QString& name, TParentForm* form, const TClassInfo* frameClass,
                        std::function<void(int treeImage)> show) {
  const TMainCommandRow* row = FindMainCommandRow(name);
  const int image = row ? row->TreeImage : -1;
  // The lambda takes no argument, which selects the other overload. A name without a row passes
  // -1.
  RegisterReuseFirst(name, form, frameClass, [image, show = std::move(show)] { show(image); });
}

void RegisterKindBySender(std::initializer_list<const char*> names, std::function<void(int kind)> show) {
  for (const char* name : names) {
    const TMainCommandRow* row = FindMainCommandRow(QString::fromLatin1(name));
    const int kind = row ? row->ItemKind : -1;
    RegisterMainCommand(QString::fromLatin1(name), [kind, show] {
      // Abort has to leave the handler here, or show would be given -1.
      if (kind < 0)
        Abort();
      show(kind);
    });
  }
}

void RequireCommandFacility(const QString& name) {
  const TMainCommandRow* row = FindMainCommandRow(name);
  // Tested before the application object, so a command that requires nothing also passes when
  // nobody is logged in.
  if (!row || row->Facility == 0)
    return;
  // Without a logged-in application nothing is granted.
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    Abort();
  a->RequireRight(row->Facility);
}
