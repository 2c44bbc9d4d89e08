inherited ChildFrame: TAccDetRelCDSFrame
  Width = 520
  Height = 470
  object pnl_AccInf: TPanel
    Left = 0
    Top = 50
    Width = 520
    Height = 40
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 3
    object lbl_AccCode: TLabel
      Left = 440
      Top = 12
      Width = 72
      Height = 16
      Caption = 'كد حساب: '
    end
    object db_AccCode: TZfdDBText
      Left = 330
      Top = 12
      Width = 104
      Height = 16
      DataSetDef = AccDetRelDD_DM.dsd_AccDetRel
      FieldName = 'acc_Code'
    end
    object lbl_AccName: TLabel
      Left = 250
      Top = 12
      Width = 72
      Height = 16
      Caption = 'نام حساب: '
    end
    object db_AccName: TZfdDBText
      Left = 8
      Top = 12
      Width = 236
      Height = 16
      DataSetDef = AccDetRelDD_DM.dsd_AccDetRel
      FieldName = 'acc_Name'
    end
  end
  inline TheFrame: TAccDetRelFrame
    Left = 0
    Top = 90
    Width = 520
    Height = 380
    Align = alClient
    TabOrder = 4
  end
end
