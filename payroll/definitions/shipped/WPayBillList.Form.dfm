object ZfdForm1: TZfdForm
  Caption = 'فيش حقوق'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
