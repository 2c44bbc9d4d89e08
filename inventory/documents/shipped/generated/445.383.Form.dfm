object ZfdForm1: TZfdForm
  Caption = 'كارت بچ'
  ClientWidth = 660
  ClientHeight = 575
  XMLData = '<ZFD/>'
end
