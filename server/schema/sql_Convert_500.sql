-- Version 500: the operation patterns of accounts.
INSERT INTO _orva_Classes (cls_Name) VALUES ('TATTagsDef');
INSERT INTO _orva_Classes (cls_Name) VALUES ('TTBLCptDef')
GO
GO
/*
  Operation patterns: which detail levels are mandatory on an account's
  lines, which account and line tags are optional or mandatory (bit n-1 for
  item n) and how the account's remainder is controlled.
*/
CREATE TABLE _AccGovPats (
  ap_Key {IDENTITY},
  ap_Code INTEGER NOT NULL,
  ap_Name VARCHAR(255) NOT NULL,
  ap_OName VARCHAR(255),
  ap_ManDets INTEGER NOT NULL DEFAULT 0,
  ap_AccOpTags INTEGER NOT NULL DEFAULT 0,
  ap_AccManTags INTEGER NOT NULL DEFAULT 0,
  ap_TransOpTags INTEGER NOT NULL DEFAULT 0,
  ap_TransManTags INTEGER NOT NULL DEFAULT 0,
  ap_RemCtrl INTEGER NOT NULL DEFAULT 0,
  ap_RemDets INTEGER NOT NULL DEFAULT 0,
  ap_RemTransTags INTEGER NOT NULL DEFAULT 0,
  ap_Note {TEXT},
  CONSTRAINT "CK__AccGovPats_ManDets" CHECK (ap_ManDets BETWEEN 0 AND 31),
  CONSTRAINT "CK__AccGovPats_AccOpTags" CHECK (ap_AccOpTags BETWEEN 0 AND 1073741823),
  CONSTRAINT "CK__AccGovPats_AccManTags" CHECK (ap_AccManTags BETWEEN 0 AND 1073741823),
  CONSTRAINT "CK__AccGovPats_TransOpTags" CHECK (ap_TransOpTags BETWEEN 0 AND 32767),
  CONSTRAINT "CK__AccGovPats_TransManTags" CHECK (ap_TransManTags BETWEEN 0 AND 32767),
  CONSTRAINT "CK__AccGovPats_RemCtrl" CHECK (ap_RemCtrl BETWEEN 0 AND 2),
  CONSTRAINT "CK__AccGovPats_RemDets" CHECK (ap_RemDets BETWEEN 0 AND 31),
  CONSTRAINT "CK__AccGovPats_RemTransTags" CHECK (ap_RemTransTags BETWEEN 0 AND 32767))
GO
CREATE UNIQUE INDEX "IX__AccGovPats_Code" ON _AccGovPats (ap_Code)
GO
ALTER TABLE _Accs ADD COLUMN acc_GovPatKey INTEGER CONSTRAINT "FK__Accs__AccGovPats" REFERENCES _AccGovPats (ap_Key)
