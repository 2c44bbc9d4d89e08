/*
 * Exercises component ownership: names unique within an owner, owned components freed with their
 * owner, notices of insertion and removal, member fields that follow a component's name, and state
 * flags. The helper classes react to notices as real components would: one logs them and drops its
 * link to a partner, another frees a sibling from inside the notice. Components come from Create
 * and go through Free, and freeing an owner takes along what it still owns, so a pointer to an
 * owned component is dead after that.
 */
#include "platform/ui/Component.h"
#include "platform/ui/Registry.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

namespace {

class TNoteTaker : public TComponent {
  VIVUR_CLASS(TNoteTaker)
 public:
  using TComponent::TComponent;
  std::vector<std::pair<TComponent*, TOperation>> Notes;
  TComponent* Partner = nullptr;
  // The class name as seen from AfterConstruction; it shows whether the whole object was built
  // when the hook ran.
  QString SeenClassAtCreate;
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    Notes.push_back({c, op});
    // Without this the link would dangle once the component is gone.
    if (op == TOperation::opRemove && c == Partner) Partner = nullptr;
  }
  void AfterConstruction() override {
    TComponent::AfterConstruction();
    SeenClassAtCreate = ClassName();
  }
};
VIVUR_DEFINE_CLASS(TNoteTaker, TComponent, CreatableFactory<TNoteTaker>(), [](auto&) {})

class TNoteTakerChild : public TNoteTaker {
  VIVUR_CLASS(TNoteTakerChild)
 public:
  using TNoteTaker::TNoteTaker;
};
VIVUR_DEFINE_CLASS(TNoteTakerChild, TNoteTaker, CreatableFactory<TNoteTakerChild>(), [](auto&) {})

// Frees Victim when told that Trigger goes.
class TSiblingFreer : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* Trigger = nullptr;
  TComponent* Victim = nullptr;
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // Victim is cleared before the Free, because freeing it sends further notices that may come
    // back into this handler; a second pass then finds null and does nothing.
    if (op == TOperation::opRemove && c == Trigger && Victim) std::exchange(Victim, nullptr)->Free();
  }
};

class TFormWithFields : public TComponent {
  VIVUR_CLASS(TFormWithFields)
 public:
  using TComponent::TComponent;
  // Bound below to the component name "nt_First": the pointer is filled and cleared through names,
  // not by assignment in the tests.
  TNoteTaker* nt_First = nullptr;
};
VIVUR_DEFINE_CLASS(TFormWithFields, TComponent, CreatableFactory<TFormWithFields>(),
                   [](TClassBuilder<TFormWithFields>& b) { b.MemberField("nt_First", &TFormWithFields::nt_First); })

}  // namespace

TEST(ComponentModel, NamesAreUniqueInOwnerWithoutRegardToCase) {
  auto* owner = Create<TComponent>(nullptr);
  auto* a = Create<TComponent>(owner);
  a->SetName("Label1");
  auto* b = Create<TComponent>(owner);
  try {
    b->SetName("LABEL1");
    FAIL() << "duplicate accepted";
  } catch (const EComponentError& e) {
    // The message quotes the name as it was asked for, not as the existing component spells it.
    EXPECT_EQ(e.Message, "A component named LABEL1 already exists");
  }
  b->SetName("Label2");
  EXPECT_EQ(owner->FindComponent("label2"), b);
  EXPECT_EQ(owner->FindComponent("LABEL1"), a);
  EXPECT_EQ(owner->FindComponent(""), nullptr);
  // Renaming to itself in another case is allowed.
  a->SetName("LABEL1");
  EXPECT_EQ(a->Name(), "LABEL1");
  EXPECT_EQ(b->ComponentIndex(), 1);
  // Moving b from index 1 to 0 puts it before a, which was created first.
  b->SetComponentIndex(0);
  EXPECT_EQ(owner->Components(0), b);
  owner->Free();
}

TEST(ComponentModel, InvalidNamesAreRefused) {
  auto* c = Create<TComponent>(nullptr);
  // A leading digit, a space, a hyphen and a character outside ASCII: four separate reasons for
  // refusal.
  for (const char* bad : {"1", "a b", "x-y", "\xd8\xa7"}) {
    EXPECT_THROW(c->SetName(QString::fromUtf8(bad)), EComponentError) << bad;
  }
  try {
    c->SetName("1");
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message, "'1' is not a valid component name");
  }
  c->SetName("_ok9");
  // An empty name is accepted and simply leaves the component unnamed.
  c->SetName("");
  EXPECT_TRUE(c->Name().isEmpty());
  c->Free();
}

TEST(ComponentModel, OwnerFreesOwnedAndNotifies) {
  auto* owner = Create<TNoteTaker>(nullptr);
  auto* child = Create<TNoteTaker>(owner);
  // Creating a component with an owner already tells that owner of the insertion.
  ASSERT_EQ(owner->Notes.size(), 1u);
  EXPECT_EQ(owner->Notes[0].second, TOperation::opInsert);
  // Free-notification across owners.
  auto* other = Create<TNoteTaker>(nullptr);
  other->Partner = child;
  // The other component owns nothing here, so it would not hear of the removal without this
  // registration.
  child->FreeNotification(other);
  child->Free();
  EXPECT_EQ(other->Partner, nullptr);
  EXPECT_EQ(owner->ComponentCount(), 0);
  EXPECT_EQ(owner->Notes.back().second, TOperation::opRemove);
  // Owned components go with the owner; a second child of the other.
  auto* c2 = Create<TNoteTaker>(owner);
  c2->FreeNotification(other);
  other->Partner = c2;
  // This time the child goes as part of its owner's end, and the outside watcher still has to be
  // told.
  owner->Free();
  EXPECT_EQ(other->Partner, nullptr);
  other->Free();
}

TEST(ComponentModel, AHandlerThatFreesASiblingLeavesTheOthersNotifiedOnce) {
  // The owner's list walked from its end: the freer hears first and frees
  // a sibling the walk has not reached. Few components and many.
  for (const int takers : {1, 40}) {
    SCOPED_TRACE(takers);
    auto* owner = Create<TComponent>(nullptr);
    auto* trigger = Create<TComponent>(owner);
    auto* victim = Create<TNoteTaker>(owner);
    std::vector<TNoteTaker*> rest;
    for (int i = 0; i < takers; ++i) rest.push_back(Create<TNoteTaker>(owner));
    // Created last, so it sits at the end of the owner's list, where the walk begins.
    auto* freer = Create<TSiblingFreer>(owner);
    freer->Trigger = trigger;
    freer->Victim = victim;
    trigger->Free();
    EXPECT_EQ(freer->Victim, nullptr);
    // The owner held trigger, victim, the takers and the freer; two are gone. With 40 takers that
    // leaves 41.
    EXPECT_EQ(owner->ComponentCount(), takers + 1);
    for (TNoteTaker* t : rest) {
      // The freed components are compared by address and not dereferenced.
      const auto heard = [&](TComponent* c) {
        return std::count(t->Notes.begin(), t->Notes.end(), std::pair{c, TOperation::opRemove});
      };
      EXPECT_EQ(heard(trigger), 1);
      // The victim's removal is announced while the trigger's is still under way; one notice per
      // taker shows that the nested walk neither skipped nor repeated anyone.
      EXPECT_EQ(heard(victim), 1);
    }
    owner->Free();
  }
}

TEST(ComponentModel, AComponentThatChangedOwnersKeepsNoLinkToItsOldOwner) {
  // A frame watching a control it owns, as while a design is written out;
  // the control then goes back to the form and the frame is freed first.
  auto* frame = Create<TNoteTaker>(nullptr);
  auto* control = Create<TNoteTaker>(frame);
  control->FreeNotification(frame);
  auto* form = Create<TComponent>(nullptr);
  // Takes the control from the frame, so the frame's end must leave it alive and drop the
  // registration between them.
  form->InsertComponent(control);
  frame->Free();
  EXPECT_FALSE(control->HasState(csFreeNotification)) << "the freed frame is on no list of the control";
  form->Free();
}

TEST(ComponentModel, AfterConstructionSeesMostDerivedClass) {
  auto* c = Create<TNoteTakerChild>(nullptr);
  // A hook called from the base constructor would see "TNoteTaker" instead, since virtual calls
  // there stop at the class being built.
  EXPECT_EQ(c->SeenClassAtCreate, "TNoteTakerChild");
  c->Free();
}

TEST(ComponentModel, MemberFieldFollowsNameAndFree) {
  auto* form = Create<TFormWithFields>(nullptr);
  auto* c = Create<TNoteTaker>(form);
  // Case does not matter in matching a name to its field.
  c->SetName("nt_first");
  EXPECT_EQ(form->nt_First, c);
  // The component lives on, but its new name matches no field, so the old link is cleared.
  c->SetName("other");
  EXPECT_EQ(form->nt_First, nullptr);
  c->SetName("nt_First");
  c->Free();
  EXPECT_EQ(form->nt_First, nullptr);
  form->Free();
}

TEST(ComponentModel, StatesAndDesigning) {
  auto* owner = Create<TComponent>(nullptr);
  auto* c = Create<TComponent>(owner);
  owner->SetDesigning(true);
  EXPECT_TRUE(c->HasState(csDesigning));
  auto* late = Create<TComponent>(nullptr);
  // A component that joins later takes over the owner's designing state, and loses it again with
  // the others.
  owner->InsertComponent(late);
  EXPECT_TRUE(late->HasState(csDesigning));
  owner->SetDesigning(false);
  EXPECT_FALSE(late->HasState(csDesigning));
  c->IncludeState(csLoading);
  // Loaded ends the loading state by itself; the caller clears no flag.
  c->Loaded();
  EXPECT_FALSE(c->HasState(csLoading));
  owner->Free();
}
