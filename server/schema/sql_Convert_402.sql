-- Version 402: sales export methods: which table of which Access file
-- receives the rows of the sales transactions report, and what each of its
-- columns receives. A new line without a position is placed after the
-- method's last by the server's write path.
CREATE TABLE _SalesExpDefs (
  sed_Key {IDENTITY},
  sed_Code INTEGER NOT NULL,
  sed_Name VARCHAR(255) NOT NULL,
  sed_OName VARCHAR(255),
  sed_FileName VARCHAR(255) NOT NULL,
  sed_TableName VARCHAR(255) NOT NULL,
  sed_IsTotal {BOOL} NOT NULL DEFAULT 0,
  sed_Vars {TEXT},
  sed_Note {TEXT})
GO
CREATE UNIQUE INDEX "IX__SalesExpDefs_Code" ON _SalesExpDefs (sed_Code)
GO
CREATE TABLE _SalesExpLines (
  sel_Key {IDENTITY},
  sel_ExpDefKey INTEGER NOT NULL,
  sel_Order INTEGER NOT NULL,
  sel_DstFieldName VARCHAR(255) NOT NULL,
  sel_ContentType INTEGER NOT NULL DEFAULT 0,
  sel_ContentFieldName VARCHAR(255),
  sel_ContentExpVar INTEGER,
  sel_FixStr VARCHAR(255),
  sel_DateTimeDurFormat VARCHAR(255),
  CONSTRAINT "CK__SalesExpLines_ContentType" CHECK (sel_ContentType BETWEEN 0 AND 12),
  CONSTRAINT "CK__SalesExpLines_ContentExpVar" CHECK (sel_ContentExpVar >= -1),
  CONSTRAINT "CK__SalesExpLines_NullContentFieldName" CHECK ((sel_ContentType = 1) OR (sel_ContentFieldName IS NULL)),
  CONSTRAINT "CK__SalesExpLines_NullContentExpVar" CHECK ((sel_ContentType = 11) OR (sel_ContentExpVar IS NULL)),
  CONSTRAINT "FK__SalesExpLines__SalesExpDefs" FOREIGN KEY (sel_ExpDefKey) REFERENCES _SalesExpDefs (sed_Key) ON DELETE CASCADE)
GO
CREATE INDEX "IX__SalesExpLines_ExpDefOrder" ON _SalesExpLines (sel_ExpDefKey, sel_Order)
GO
-- Whether a main salary record waits for its back pay to be calculated.
ALTER TABLE _WMainInf ADD COLUMN mi_NeedsBP {BOOL} NOT NULL DEFAULT 0
