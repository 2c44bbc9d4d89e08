object MD: TZpdMetaData
  Cols = <
    item
      Width = 18
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 18
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 26
      RightMargin = 0.5
    end
    item
      Width = 18
      RightMargin = 0.5
    end
    item
      Width = 40
      RightMargin = 0.5
    end
    item
      Width = 40
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          FixCap = #1606#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1605#1575#1607#1610#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1588#1605#1575#1585#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1578#1575#1585#1610#1582
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1605#1576#1604#1594
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1608#1590#1593#1610#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1583#1585' '#1608#1580#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1576#1575#1576#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'HdrBand'
      BandType = btHdr
      Height = 7
    end
    item
      Cells = <
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_Kind'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_Type'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_Num'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_Date'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_Amount'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_State'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_DueTo'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
          FieldName = 'cfcd_About'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailBand'
      BandType = btSubDet
      Height = 7
    end>
end
