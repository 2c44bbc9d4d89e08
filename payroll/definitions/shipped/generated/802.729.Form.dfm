object ZfdForm1: TZfdForm
  Caption = 'اعضاي معينکننده'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
