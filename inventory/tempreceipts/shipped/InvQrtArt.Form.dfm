object ZfdForm1: TZfdForm
  Caption = 'برگه رسید موقت'
  ClientWidth = 660
  ClientHeight = 629
  XMLData = '<ZFD/>'
end
