object ZfdForm1: TZfdForm
  Caption = 'گروه معينکننده'
  ClientWidth = 520
  ClientHeight = 320
  XMLData = '<ZFD/>'
end
