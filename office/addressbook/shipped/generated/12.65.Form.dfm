object ZfdForm1: TZfdForm
  Caption = 'دفتر تلفن و نشاني'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
