object ZfdForm1: TZfdForm
  Caption = 'نوع رخداد'
  ClientWidth = 520
  ClientHeight = 380
  XMLData = '<ZFD/>'
end
