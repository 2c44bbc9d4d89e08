object ZfdForm1: TZfdForm
  Caption = 'عضو معينکننده'
  ClientWidth = 520
  ClientHeight = 320
  XMLData = '<ZFD/>'
end
