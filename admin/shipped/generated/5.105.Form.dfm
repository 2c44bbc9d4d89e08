object ZfdForm1: TZfdForm
  Caption = 'كاربران'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
